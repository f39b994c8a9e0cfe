# Sourced by the build scripts: compiles go through ccache, whose cache lies outside the clone,
# so that a fresh clone compiles only what no earlier run compiled. Paths inside the tree are
# hashed relative to it, so clones at other paths share the cache entries.
# After it: ccache_args holds the CMake options (none when ccache is missing).
ccache_args=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/huesnap/ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
  export CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-3G}
  ccache_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
