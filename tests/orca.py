"""What Orca says of the running program, from the lines "SPEECH OUTPUT:" of its log:
the keys go in as the X server's own, and after each step Orca must have said the
text expected. Run by tests/screen_reader.sh --orca, which starts Orca before the
program and gives its log in ORCA_LOG; exits 1 with the first thing Orca does not
say."""

import os
import re

import pyatspi

from screen_reader import Window, application, fail, key, named, only, wait_for

# Orca writes each text between quotes, and the voice it speaks with after it; a
# text can run over several lines.
SAID = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)


class Speech:
    """What Orca has said since the last step."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def since(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.read)
            text = log.read()
        return SAID.findall(text)

    def step(self):
        self.read = os.path.getsize(self.path)

    def hear(self, what, *expected):
        """Waits until Orca has said something that holds one of the expected texts."""
        texts = '" or "'.join(expected)
        said = wait_for(f'Orca saying "{texts}" {what}',
                        lambda: [s for s in self.since() if any(e in s for e in expected)] or None)
        return said


def focused(window):
    return [n.name for n in window.nodes() if n.getState().contains(pyatspi.STATE_FOCUSED)
            and n.getRole() != pyatspi.ROLE_FRAME]


def set_text(window, name, text):
    """Writes into the box or the list's edit named so, as a reader's user can."""
    editable = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)
    node = named((n for n in window.nodes() if n.getRole() in editable), name, "boxes and lists")
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        node = only((n for n in node if n is not None and n.getRole() == pyatspi.ROLE_TEXT), f"edits in {name}")
    node.queryEditableText().setTextContents(text)


def main():
    speech = Speech(os.environ["ORCA_LOG"])
    window = Window(wait_for("the program on the accessibility bus", application, seconds=20))

    # A click in the value box gives the window the keyboard, as no window manager runs.
    box = named(window.nodes(pyatspi.ROLE_TEXT), "Valore da cercare", "text boxes")
    x, y, width, height = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    speech.step()
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
    speech.hear("as the window takes the keyboard", "Valore da cercare")

    # The arrows over the cells: each element as the keyboard reaches it.
    for name, expected in [("Shift+Tab", "Idrogeno (H), numero atomico 1"),
                           ("Right", "Elio (He), numero atomico 2"),
                           ("Down", "Neon (Ne), numero atomico 10")]:
        speech.step()
        key(name)
        speech.hear(f"after {name}", expected)

    # "cerca" pressed with Space says what it found, and the focus stays on it.
    set_text(window, "Proprietà da cercare", "Temperatura di fusione")
    set_text(window, "Tipo di confronto", "Maggiore di")
    set_text(window, "Valore da cercare", "3000")
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
    wait_for("the value box focused by the click", lambda: focused(window) == ["Valore da cercare"])
    speech.step()
    key("Tab")
    speech.hear("on cerca", "Cerca nella tavola")
    speech.step()
    key("Space")
    speech.hear("after cerca", "Trovati 4 elementi: carbonio, wolframio, renio, osmio")
    if focused(window) != ["Cerca nella tavola"]:
        fail(f"after the search the focus is on {focused(window)}")

    # A search that finds nothing, and a value that is no number, speak through their
    # boxes. With no window manager the box never gets the X server's keyboard, so
    # its OK is clicked.
    for value, expected in [("10000", "La ricerca non ha dato esiti positivi"),
                            ("2.5", "Il valore scritto non è un numero.")]:
        set_text(window, "Valore da cercare", value)
        speech.step()
        key("Space")
        speech.hear(f"after cerca with {value}", expected)
        # Debian 12's Orca 43 names the role "push button", later versions "button".
        speech.hear("as the box takes the focus", "OK push button", "OK button")
        ok = named(window.nodes(pyatspi.ROLE_PUSH_BUTTON), "OK", "push buttons")
        x, y, width, height = ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
        wait_for("the box closed", lambda: not [n for n in window.nodes(pyatspi.ROLE_PUSH_BUTTON)
                                                if n.name == "OK"])
    print("orca: Orca reads the cells as the keyboard moves and says what a search found")


if __name__ == "__main__":
    main()
