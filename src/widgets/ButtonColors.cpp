#include "widgets/ButtonColors.h"

namespace huesnap {

ButtonColors buttonColors(const QPalette& palette) {
    return {palette.color(QPalette::Active, QPalette::Button),
            palette.color(QPalette::Active, QPalette::Dark),
            palette.color(QPalette::Active, QPalette::Light),
            palette.color(QPalette::Active, QPalette::Shadow)};
}

}  // namespace huesnap
