"""What Orca says of the running program, from the lines "SPEECH OUTPUT:" of its log:
the keys and clicks go in as the X server's own, and after each step Orca must have
said the texts expected, in their order. Run by tests/screen_reader.sh --orca, which
starts Orca before the program and gives its log in ORCA_LOG; exits 1 with the first
thing Orca does not say. Debian 12's Orca 43, Debian 13's Orca 48 and unstable's Orca 51 all
pass: where they word a thing differently, the texts expected allow each."""

import functools
import os
import re
import subprocess

import pyatspi

from screen_reader import (RETURN_CODE, UNMARKED, Window, application, fail, hold_key, key, named, only, showing,
                           wait_for)

# Orca writes each text between quotes, and the voice it speaks with after it; a
# text can run over several lines.
SAID = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{", re.DOTALL)


def button(name):
    """A button as Orca says it when it takes the focus: Orca 43 calls it a push
    button, Orca 48 and Orca 51 a button, which Orca 51 ends with no full stop."""
    return re.escape(name) + r" (push )?button\.?"


def announced(text):
    """A text the program announces, said whole and alone: Orca 43 says it after the
    role of the notification that carries it, in one breath; Orca 48 says the role, if
    any, apart."""
    return r"^(notification )?" + re.escape(text) + r"\.?$"


@functools.cache
def orca_version():
    """Orca's major version: "43.1" from Orca 43, "Orca version 51.1, ..." from later ones."""
    told = subprocess.run(["orca", "--version"], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"(\d+)\.\d+", told).group(1))


def alert(text):
    """A message box's text, which Orca 43 and Orca 48 say after the role of the box,
    and Orca 51 after the role and the box's title, the program's name, said apart."""
    if orca_version() >= 51:
        return [r"^alert Tavola degli elementi$", re.escape(text)]
    return [r"^alert " + re.escape(text)]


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
        """Waits until Orca has said a text that each pattern finds, in the order of
        the patterns."""

        def in_order():
            said = self.since()
            for pattern in expected:
                said = next((said[i + 1:] for i, s in enumerate(said) if re.search(pattern, s)), None)
                if said is None:
                    return False
            return True

        wait_for(f"Orca saying {' then '.join(repr(e) for e in expected)} {what}", in_order)

    def after(self, what, action, *expected):
        """Does the action, then waits until Orca has said the texts expected."""
        self.step()
        action()
        self.hear(what, *expected)


def focused(window):
    return [n.name for n in window.nodes() if n.getState().contains(pyatspi.STATE_FOCUSED)
            and n.getRole() != pyatspi.ROLE_FRAME]


def click(node):
    """A click of the left button in the middle of the control."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")


def set_text(window, name, text):
    """Writes into the box or the list's edit named so, as a reader's user can."""
    editable = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)
    node = named((n for n in window.nodes() if n.getRole() in editable), name, "boxes and lists")
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        node = only((n for n in node if n is not None and n.getRole() == pyatspi.ROLE_TEXT), f"edits in {name}")
    node.queryEditableText().setTextContents(text)


def value_box(window):
    return named(window.nodes(pyatspi.ROLE_TEXT), "Valore da cercare", "text boxes")


def take_the_keyboard(speech, window):
    """A click in the value box gives the window the keyboard, as no window manager
    runs."""
    speech.after("as the window takes the keyboard", lambda: click(value_box(window)), "Valore da cercare")


HYDROGEN_CELL = "Idrogeno (H), numero atomico 1, periodo 1, gruppo 1, elemento dei gruppi principali"
HELIUM_CELL = "Elio (He), numero atomico 2, periodo 1, gruppo 18, elemento dei gruppi principali"
NEON_CELL = "Neon (Ne), numero atomico 10, periodo 2, gruppo 18, elemento dei gruppi principali"
MARKED = "Evidenziato dalla ricerca"


def cells_said(speech):
    """What Orca has read of cells since the last step."""
    return [s for s in speech.since() if ", numero atomico " in s]


def cells_alone(speech, what, action, cell, mark=UNMARKED, before=(), passed=()):
    """Does the action, then waits until Orca has said the texts before, read the cell,
    its name starting as given, and said its mark, and fails if it has read any other
    cell since the step began, but for those the keyboard passed on the way: Orca logs
    all it makes of a move at once, a row's other cells with the one reached."""
    speech.after(what, action, *before, re.escape(cell), re.escape(mark))
    said = cells_said(speech)
    if not said[-1].startswith(cell) or not all(s.startswith((cell, *passed)) for s in said[:-1]):
        fail(f"{what} Orca read {said}, not {cell!r} alone")


def the_cells(speech):
    """The arrows over the cells: Orca reads the cell reached alone, in full, and its
    mark, never the rest of its row. Entering the table, Orca says the table's name and
    size first."""
    cells_alone(speech, "after Shift+Tab", lambda: key("Shift+Tab"), HYDROGEN_CELL,
                before=(r"^Tavola periodica", r"9 (rows|righe)"))
    cells_alone(speech, "after Right", lambda: key("Right"), HELIUM_CELL)
    cells_alone(speech, "after Down", lambda: key("Down"), NEON_CELL)
    cells_alone(speech, "after Up", lambda: key("Up"), HELIUM_CELL)
    cells_alone(speech, "after Down again", lambda: key("Down"), NEON_CELL)


def type_fe():
    key("f")
    key("e")


def the_marked_cells(speech, window):
    """After a search, back in the cells on helium, the card's last element, the
    letters typed and the arrows read the cell reached alone
    with its own mark: "F" reaches fluorine, which Orca may pass over as the "e"
    follows, "Fe" iron, and Down ruthenium and then osmium, which the search marks."""
    click(value_box(window))
    wait_for("the value box focused by the click", lambda: focused(window) == ["Valore da cercare"])
    speech.after("back in the cells", lambda: key("Shift+Tab"), re.escape(HELIUM_CELL), re.escape(UNMARKED))
    cells_alone(speech, "after typing Fe", type_fe, "Ferro (Fe), numero atomico 26, ",
                passed=["Fluoro (F), numero atomico 9, "])
    cells_alone(speech, "after Down from iron", lambda: key("Down"), "Rutenio (Ru), numero atomico 44, ")
    cells_alone(speech, "after Down from ruthenium", lambda: key("Down"), "Osmio (Os), numero atomico 76, ",
                MARKED)


NEON = ("neon, numero atomico 10, simbolo Ne, peso atomico 20,18, numeri di ossidazione non indicati, "
        "temperatura di fusione -249 gradi Celsius, temperatura di ebollizione -246 gradi Celsius, "
        "energia di ionizzazione 2081 kilojoule per mole, elettronegatività non indicata")
SODIUM = ("sodio, numero atomico 11, simbolo Na, peso atomico 22,99, numeri di ossidazione +1, "
          "temperatura di fusione 98 gradi Celsius, temperatura di ebollizione 883 gradi Celsius, "
          "energia di ionizzazione 496 kilojoule per mole, elettronegatività 0,9")
HYDROGEN = ("idrogeno, numero atomico 1, simbolo H, peso atomico 1,008, numeri di ossidazione -1 +1, "
            "temperatura di fusione -259 gradi Celsius, temperatura di ebollizione -253 gradi Celsius, "
            "energia di ionizzazione 1312 kilojoule per mole, elettronegatività 2,1")
HELIUM = ("elio, numero atomico 2, simbolo He, peso atomico 4,003, numeri di ossidazione non indicati, "
          "temperatura di fusione -272 gradi Celsius, temperatura di ebollizione -269 gradi Celsius, "
          "energia di ionizzazione 2372 kilojoule per mole, elettronegatività non indicata")
LEGEND = ("Legenda: nome, numero atomico, simbolo, peso atomico in unità di massa atomica, "
          "numeri di ossidazione, temperatura di fusione in gradi Celsius, temperatura di ebollizione "
          "in gradi Celsius, energia di ionizzazione in kilojoule per mole, elettronegatività secondo Pauling")


def the_card(speech, window):
    """Return on the keyboard's cell opens its card: Orca says the button the focus
    lands on, then the element with all the card shows. "<" and ">", by key or click,
    say the element they step to, and only that, a held key once it is let go; the
    legend is said as it shows."""
    speech.after("as the card opens", lambda: key("Return"),
                 button("Indietro: torna alla tavola periodica"), announced(NEON))
    speech.after("on <", lambda: key("Tab"), button("Elemento precedente"))
    speech.after("on >", lambda: key("Tab"), button("Elemento successivo"))
    speech.after("after Space on >", lambda: key("Space"), announced(SODIUM))
    speech.after("back on <", lambda: key("Shift+Tab"), button("Elemento precedente"))
    # The press on "<" steps back, its release forward, and its click back again:
    # told once.
    speech.after("after Space on <", lambda: key("Space"), announced(NEON))
    elements = [s for s in speech.since() if ", numero atomico " in s]
    if len(elements) != 1:
        fail(f"Space on < told {elements}")
    speech.after("after a click on >", lambda: click(window.button("Elemento successivo")), announced(SODIUM))
    # Held, Return on "<" steps back at each of the X server's repeats, down to row 0,
    # in silence; let go, it steps forward to hydrogen, which alone is told. The
    # program shares one processor with the X server, where Qt reads most repeats as
    # a release and a press of their own.
    speech.after("back on <", lambda: key("Shift+Tab"), button("Elemento precedente"))
    speech.after("after Return held on <", lambda: hold_key(RETURN_CODE, seconds=1.5), announced(HYDROGEN))
    repeats = [s for s in speech.since() if s.startswith("return")]
    elements = [s for s in speech.since() if ", numero atomico " in s]
    if len(repeats) < 3 or len(elements) != 1:
        fail(f"Return held on < for {len(repeats)} repeats told {elements}")
    speech.after("back on >", lambda: key("Tab"), button("Elemento successivo"))
    speech.after("after Return on >", lambda: key("Return"), announced(HELIUM))
    speech.after("on the legend", lambda: key("Tab"), button("Legenda della scheda"))
    speech.after("as the legend shows", lambda: key("Space"), announced(LEGEND))
    speech.after("back on the table", lambda: click(window.button("Indietro: torna alla tavola periodica")),
                 "Valore da cercare", announced("È di nuovo mostrata la tavola periodica"))


def the_table_hint(speech, window):
    """The table's "?" says its hint as it shows, and the credit line after it."""
    speech.after("after the table's ?", lambda: click(window.button("Suggerimento su questa schermata")),
                 announced("Seleziona un elemento per vederne le caratteristiche oppure attua una ricerca mirata. Zoom: Ctrl++ Ctrl+-"),
                 announced("Programma ideato e realizzato da Qvl"))


def press_cerca(speech, window, what, *expected):
    """A click in the value box, Tab onto "cerca" and Space on it, as a user of the
    keyboard searches: the click gives the window the keyboard, as no window manager
    runs."""
    click(value_box(window))
    wait_for("the value box focused by the click", lambda: focused(window) == ["Valore da cercare"])
    speech.after("on cerca", lambda: key("Tab"), button("Cerca nella tavola"))
    speech.after(what, lambda: key("Space"), *expected)


def the_search(speech, window):
    """"cerca" pressed with Space says what it found, and the focus stays on it."""
    set_text(window, "Proprietà da cercare", "Temperatura di fusione")
    set_text(window, "Tipo di confronto", "Maggiore di")
    set_text(window, "Valore da cercare", "3000")
    press_cerca(speech, window, "after cerca", announced("Trovati 4 elementi: carbonio, wolframio, renio, osmio"))
    if focused(window) != ["Cerca nella tavola"]:
        fail(f"after the search the focus is on {focused(window)}")


def the_search_boxes(speech, window):
    """A search that finds nothing, and a value that is no number, speak through
    their boxes, each brought up by Space on "cerca": the role, the text, then the
    button. With no window manager the box never gets the X server's keyboard, so its
    OK is clicked."""
    for value, expected in [("10000", "La ricerca non ha dato esiti positivi"),
                            ("2.5", "Il valore scritto non è un numero.")]:
        set_text(window, "Valore da cercare", value)
        press_cerca(speech, window, f"after cerca with {value}", *alert(expected), button("OK"))
        click(named(window.nodes(pyatspi.ROLE_PUSH_BUTTON), "OK", "push buttons"))
        wait_for("the box closed", lambda: not [n for n in window.nodes(pyatspi.ROLE_PUSH_BUTTON)
                                                if n.name == "OK" and showing(n)])


def place_in_list(place):
    """A title's place among the ten, which Orca says after it where its preference to
    say it is on: tests/screen_reader.sh turns it on in the settings file of Orca 43 and
    Orca 48; Orca 51 keeps its preferences in GSettings, which the test keeps in memory,
    and says no place."""
    return [rf"^{place} of 10"] if orca_version() < 51 else []


def the_texts(speech, window):
    """"Testi" says that the titles show; Tab into the titles says they are a list of
    ten, and Up and Down read one title each with its place among them. Return on a
    title opens its article: Orca says the button the focus lands on, then the
    article's title, and one Tab reads the box and the text's first line. Return on
    "Indietro" says that the titles show again, and "Tavola" that the
    table does. The "?" of the article and of the titles say their hints as they show."""
    speech.after("on the titles", lambda: click(window.button("Testi: mostra l'elenco dei testi da leggere")),
                 button("Tavola: torna alla tavola periodica"), announced("È mostrato l'elenco dei testi"))
    speech.after("on the first title", lambda: key("Tab"), r"(?i)^list with 10 items",
                 "La tavola periodica degli elementi", *place_in_list(1))
    speech.after("on the second title", lambda: key("Down"), "^Periodi", *place_in_list(2))
    speech.after("back on the first title", lambda: key("Up"), "La tavola periodica degli elementi",
                 *place_in_list(1))
    speech.after("as the article opens", lambda: key("Return"),
                 button("Suggerimento su questa schermata"), announced("La tavola periodica degli elementi"))
    speech.after("in the article", lambda: key("Tab"), "Testo dell'articolo",
                 re.escape("La tavola periodica è uno schema che ordina e"))
    speech.after("after the article's ?", lambda: click(window.button("Suggerimento su questa schermata")),
                 announced("Leggi questi articoli per approfondire un argomento"))
    speech.after("back in the article", lambda: key("Tab"), "Testo dell'articolo")
    speech.after("on Indietro", lambda: key("Tab"), button("Indietro: torna all'elenco dei testi"))
    speech.after("after Return on Indietro", lambda: key("Return"),
                 announced("È di nuovo mostrato l'elenco dei testi"))
    speech.after("after the titles' ?", lambda: click(window.button("Suggerimento su questa schermata")),
                 announced("Seleziona un argomento per approfondirlo"))
    speech.after("back on the table", lambda: click(window.button("Tavola: torna alla tavola periodica")),
                 announced("È di nuovo mostrata la tavola periodica"))


def main():
    speech = Speech(os.environ["ORCA_LOG"])
    window = Window(wait_for("the program on the accessibility bus", application, seconds=60))
    take_the_keyboard(speech, window)
    the_cells(speech)
    the_card(speech, window)
    the_table_hint(speech, window)
    the_search(speech, window)
    the_marked_cells(speech, window)
    the_search_boxes(speech, window)
    the_texts(speech, window)
    print("orca: Orca reads each cell alone as the keyboard moves, the titles as a list, and says each card,"
          " legend, hint, article, search result and view switch")


if __name__ == "__main__":
    main()
