"""What a screen reader learns of the running program, through AT-SPI.

  atspi.py tree                 checks the names, roles and descriptions of the controls
  atspi.py text NAME            prints the text of the control of that name
  atspi.py press NAME           does the control's press action
  atspi.py about HOST MAIL      checks the About box's buttons and its two links
"""
import sys
import time

import pyatspi

# name: (role, description or None when any); the skinned buttons are named by their captions.
EXPECTED = {
    "Help": ("push button", "Need Help? Please Click here!"),
    "Roll up": ("push button", "Stay here."),
    "Roll down": ("push button", "Continue to work."),
    "Minimise": ("push button", "Have a rest."),
    "Close": ("push button", "Say GoodBye to me."),
    "Magnifier": ("image", None),
    "Zoom factor": ("text", None),
    "Change zoom factor": ("spin button", None),
    "Red": ("text", None),
    "Green": ("text", None),
    "Blue": ("text", None),
    "Hue %": ("text", None),
    "Saturation %": ("text", None),
    "Lightness %": ("text", None),
    "Colour name": ("combo box", None),
    "HTML colour": ("text", None),
    "Delphi colour": ("text", None),
    "C++ colour": ("text", None),
    "VB colour": ("text", None),
    "Start - F5": ("push button", None),
    "Copy - F6": ("push button", None),
    "About": ("push button", None),
}
# Roles of controls a person works with; each must have a name.
OPERABLE = {"push button", "text", "spin button", "combo box", "check box", "link"}


def application():
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "huesnap":
                return app
        time.sleep(0.05)
    sys.exit("FAIL: the program never showed up on the accessibility bus")


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        # A combo box's list of items is its own; its items are not controls of the window.
        if child.getRoleName() != "list":
            yield from descendants(child)


def by_name(name):
    found = [n for n in descendants(application()) if n.name == name]
    if len(found) != 1:
        sys.exit(f"FAIL: {len(found)} controls named {name!r}")
    return found[0]


def check_tree():
    nodes = list(descendants(application()))
    failures = []
    named = {}
    for node in nodes:
        role = node.getRoleName()
        if role in OPERABLE and not node.name and node.parent.getRoleName() != "combo box":
            failures.append(f"a {role} without a name")
        if node.name:
            named.setdefault(node.name, []).append(node)
    for name, (role, description) in EXPECTED.items():
        found = named.get(name, [])
        if len(found) != 1:
            failures.append(f"{len(found)} controls named {name!r}")
            continue
        node = found[0]
        if node.getRoleName() != role:
            failures.append(f"{name!r} is a {node.getRoleName()}, not a {role}")
        if description is not None and node.description != description:
            failures.append(f"{name!r} is described as {node.description!r}")
        if role == "push button" and "press" not in [
                node.queryAction().getName(i).lower() for i in range(node.queryAction().nActions)]:
            if node.getState().contains(pyatspi.STATE_SHOWING):
                failures.append(f"{name!r} cannot be pressed")
    if failures:
        sys.exit("FAIL: " + "; ".join(failures))


def check_about():
    links = [n for n in descendants(application()) if n.getRoleName() == "link"]
    closes = [n for n in descendants(application())
              if n.name == "Close" and n.getRoleName() == "push button"]
    oks = [n for n in descendants(application())
           if n.name == "OK" and n.getRoleName() == "push button"]
    failures = []
    if sorted(n.name for n in links) != sorted(sys.argv[2:4]):
        failures.append(f"links {[n.name for n in links]}")
    if len(closes) != 2:
        failures.append(f"{len(closes)} Close buttons with the About box open")
    if len(oks) != 1:
        failures.append(f"{len(oks)} OK buttons")
    if failures:
        sys.exit("FAIL: About box: " + "; ".join(failures))


def text(name):
    node = by_name(name)
    print(node.queryText().getText(0, -1))


def press(name):
    action = by_name(name).queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    sys.exit(f"FAIL: {name!r} has no press action")


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "tree":
        check_tree()
    elif command == "about":
        check_about()
    elif command == "text":
        text(sys.argv[2])
    elif command == "press":
        press(sys.argv[2])
