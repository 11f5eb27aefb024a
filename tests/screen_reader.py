"""The running program as a screen reader finds it over AT-SPI: reads the tree of the
window, then uses it as a reader's user does, through the accessible actions and the
editable text (opening a card and an article by the press actions of a cell and a
title), and through the keyboard (the keys go in as the X server's own, through the
registry), and hears what changes and where the focus goes. Run by
tests/screen_reader.sh, which starts the program; exits 1 with the first thing that
is not as it should be."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Tavola degli elementi"
MARKED = "Evidenziato dalla ricerca"
UNMARKED = "Non evidenziato dalla ricerca"
CELL = re.compile(r"^[A-Z][a-z]+ \(([A-Z][a-z]?)\), numero atomico (\d+)$")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump():
    """Lets the events that have come in reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    fail(f"{what}: not within {seconds} s")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    return None


def everything(node):
    yield node
    for child in node:
        if child is not None:
            yield from everything(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def only(nodes, what):
    nodes = list(nodes)
    if len(nodes) != 1:
        fail(f"{len(nodes)} {what}")
    return nodes[0]


def named(nodes, name, what):
    return only((n for n in nodes if n.name == name), f'{what} named "{name}"')


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


class Window:
    """The tree of the program's window, read afresh on every question."""

    def __init__(self, app):
        self.app = app

    def nodes(self, role=None):
        return [n for n in everything(self.app) if role is None or n.getRole() == role]

    def button(self, name):
        return named(self.nodes(pyatspi.ROLE_PUSH_BUTTON), name, "push buttons")

    def cells(self):
        found = {}
        for label in self.nodes(pyatspi.ROLE_LABEL):
            match = CELL.match(label.name)
            if match:
                found[int(match.group(2))] = label
        return found

    def frame(self, name):
        return named(self.nodes(pyatspi.ROLE_FILLER), name, "frames")

    def labels_in(self, frame):
        return [n for n in self.nodes(pyatspi.ROLE_LABEL) if n.parent.name == frame]

    def card(self):
        """The card's values by the fields they show."""
        return {n.description: n.name for n in self.labels_in("Elemento")}

    def offer_actions(self, expected, view):
        """Fails unless the labels with an action are those named, on the view shown."""
        offered = {n.name for n in self.nodes(pyatspi.ROLE_LABEL) if action_names(n)}
        if offered != set(expected):
            fail(f"on the {view} {sorted(offered - set(expected))} offer an action and "
                 f"{sorted(set(expected) - offered)} none")


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    names = action_names(node)
    if "Press" not in names:
        fail(f'"{node.name}" has no Press action, only {names}')
    node.queryAction().doAction(names.index("Press"))


def read_the_table(window):
    cells = window.cells()
    if sorted(cells) != list(range(1, 110)):
        fail(f"the cells read out are {sorted(cells)}")
    iron = cells[26]
    if iron.name != "Ferro (Fe), numero atomico 26":
        fail(f'iron reads "{iron.name}"')
    for cell in cells.values():
        if cell.description != UNMARKED:
            fail(f'{cell.name} is described as "{cell.description}"')
        if not showing(cell):
            fail(f"{cell.name} is not showing on the table view")
        if cell.parent.name != "Sistema periodico degli elementi":
            fail(f'{cell.name} lies in "{cell.parent.name}"')


def read_the_controls(window):
    buttons = window.nodes(pyatspi.ROLE_PUSH_BUTTON)
    for name in ("Cerca nella tavola", "Azzera la ricerca", "Suggerimento su questa schermata",
                 "Testi: mostra l'elenco dei testi da leggere"):
        if not showing(named(buttons, name, "push buttons")):
            fail(f'"{name}" is not showing on the table view')
    for name in ("Elemento precedente", "Elemento successivo", "Legenda della scheda"):
        if showing(named(buttons, name, "push buttons")):
            fail(f'"{name}" shows on the table view')
    if not named(buttons, "Legenda della scheda", "push buttons").description:
        fail("the card's ? has no description")

    lists = sorted(labelled_by(n) for n in window.nodes(pyatspi.ROLE_COMBO_BOX))
    if lists != [["Proprietà da cercare"], ["Tipo di confronto"]]:
        fail(f"the lists are labelled by {lists}")
    if not any(n.name == "Valore da cercare" for n in window.nodes(pyatspi.ROLE_TEXT)):
        fail("no text box reads as the value to search")

    card = window.card()
    if card.get("Nome") != "idrogeno" or card.get("Peso atomico") != "1,008":
        fail(f"the hidden card reads {card}")


KEYS = {"Tab": 0xFF09, "Space": 0x20, "Shift+Tab": 0xFE20, "Return": 0xFF0D, "Home": 0xFF50, "Left": 0xFF51,
        "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "End": 0xFF57}


def key(name):
    """A key pressed and released, as the keyboard sends it."""
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)


def walk(focused, keys, expected):
    """Presses the keys one by one; after each, the focus must move onto the control
    named, read with its description."""
    for name, (control, description) in zip(keys, expected):
        focused.clear()
        key(name)
        heard = wait_for(f'the focus after {name} on "{control}"',
                         lambda: [f for f in focused if f[0] == control] or None)
        if heard[-1][1] != description:
            fail(f'"{control}" is read with "{heard[-1][1]}", not "{description}"')


def search_iron(window, heard):
    box = named(window.nodes(pyatspi.ROLE_TEXT), "Valore da cercare", "text boxes")
    box.queryEditableText().setTextContents("ferro")
    wait_for("the value typed in", lambda: box.queryText().getText(0, -1) == "ferro")
    heard.clear()
    press(window.button("Cerca nella tavola"))
    iron = window.cells()[26]
    wait_for("iron described as marked", lambda: iron.description == MARKED)
    wait_for("the mark of iron announced", lambda: "Ferro (Fe), numero atomico 26" in heard)
    marked = [c.name for c in window.cells().values() if c.description == MARKED]
    if marked != [iron.name]:
        fail(f"marked after the search: {marked}")


def keys_to_iron(window, focused):
    """From the value box Shift+Tab into the cells, on hydrogen, the arrows on to iron,
    marked by the search, and Return opens its card."""
    # A click in the box gives the window the keyboard, as no window manager runs.
    box = named(window.nodes(pyatspi.ROLE_TEXT), "Valore da cercare", "text boxes")
    x, y, width, height = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    focused.clear()
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
    wait_for("the value box focused by the click", lambda: ("Valore da cercare", "") in focused or None)
    walk(focused, ["Shift+Tab", "Down", "Down", "Down", "End", "Home"],
         [("Idrogeno (H), numero atomico 1", UNMARKED), ("Berillio (Be), numero atomico 4", UNMARKED),
          ("Magnesio (Mg), numero atomico 12", UNMARKED), ("Calcio (Ca), numero atomico 20", UNMARKED),
          ("Cripton (Kr), numero atomico 36", UNMARKED), ("Potassio (K), numero atomico 19", UNMARKED)])
    for _ in range(6):
        key("Right")
    walk(focused, ["Right"], [("Ferro (Fe), numero atomico 26", MARKED)])
    focus = [n for n in window.cells().values() if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if [n.name for n in focus] != ["Ferro (Fe), numero atomico 26"]:
        fail(f"the cells read as focused are {[n.name for n in focus]}")
    key("Return")
    wait_for("iron's card opened by Return", lambda: showing(window.frame("Elemento")))
    name = only((n for n in window.labels_in("Elemento") if n.description == "Nome"), "names on the card")
    wait_for("the card reading iron", lambda: name.name == "ferro")
    press(window.button("Indietro: torna alla tavola periodica"))
    wait_for("the table view back", lambda: showing(window.frame("Sistema periodico degli elementi")))


def keys_to_an_article(window, focused):
    """From the titles' own stop, Down on to the second title, and Return opens it."""
    press(window.button("Testi: mostra l'elenco dei testi da leggere"))
    wait_for("the titles view showing", lambda: showing(window.frame("Testi")))
    for _ in range(4):
        focused.clear()
        key("Tab")
        if wait_for("the focus moving on", lambda: focused)[-1][0] == "La tavola periodica degli elementi":
            break
    else:
        fail(f"Tab never reached the titles, only {focused}")
    walk(focused, ["Down", "Up", "Down"],
         [("Periodi", ""), ("La tavola periodica degli elementi", ""), ("Periodi", "")])
    key("Return")
    wait_for("the article view showing", lambda: showing(window.frame("Articolo")))
    heading = only(window.labels_in("Articolo"), "labels in the article view")
    wait_for("the second article's title", lambda: heading.name == "Periodi")
    press(window.button("Indietro: torna all'elenco dei testi"))
    wait_for("the titles view back", lambda: showing(window.frame("Testi")))
    press(window.button("Tavola: torna alla tavola periodica"))
    wait_for("the table view at the end", lambda: showing(window.frame("Sistema periodico degli elementi")))


def reset(window, heard):
    box = named(window.nodes(pyatspi.ROLE_TEXT), "Valore da cercare", "text boxes")
    iron = window.cells()[26]
    heard.clear()
    press(window.button("Azzera la ricerca"))
    wait_for("iron described as unmarked", lambda: iron.description == UNMARKED)
    wait_for("the value box emptied", lambda: box.queryText().getText(0, -1) == "")
    pump()
    if heard != ["Ferro (Fe), numero atomico 26"]:
        fail(f"Azzera announced {len(heard)} new descriptions, beginning with {heard[:3]}")


def switch_views(window):
    press(window.button("Testi: mostra l'elenco dei testi da leggere"))
    back = wait_for("the toggle renamed on the titles view",
                    lambda: [b for b in window.nodes(pyatspi.ROLE_PUSH_BUTTON)
                             if b.name == "Tavola: torna alla tavola periodica"])
    wait_for("the titles view showing", lambda: showing(window.frame("Testi")))
    press(back[0])
    wait_for("the table view showing again", lambda: showing(window.frame("Sistema periodico degli elementi")))
    if not showing(window.button("Testi: mostra l'elenco dei testi da leggere")):
        fail("the toggle does not read Testi again on the table view")


def open_a_card_and_an_article(window):
    """Opens iron's card from its cell and the first article from its title, through
    their press actions alone, and reads what they show."""
    cells = window.cells()
    window.offer_actions([c.name for c in cells.values()], "table view")
    press(cells[26])
    wait_for("iron's card showing", lambda: showing(window.frame("Elemento")))
    name = only((n for n in window.labels_in("Elemento") if n.description == "Nome"), "names on the card")
    wait_for("the card reading iron", lambda: name.name == "ferro")
    card = window.card()
    if (card.get("Simbolo"), card.get("Numero atomico"), card.get("Peso atomico")) != ("Fe", "26", "55,85"):
        fail(f"iron's card reads {card}")
    if showing(window.frame("Sistema periodico degli elementi")):
        fail("the table view still shows under iron's card")
    window.offer_actions([], "card")

    press(window.button("Indietro: torna alla tavola periodica"))
    wait_for("the table view back", lambda: showing(window.frame("Sistema periodico degli elementi")))
    press(window.button("Testi: mostra l'elenco dei testi da leggere"))
    wait_for("the titles view showing", lambda: showing(window.frame("Testi")))
    titles = [n for n in window.labels_in("Testi") if showing(n)]
    if len(titles) != 10:
        fail(f"the titles view shows {[t.name for t in titles]}")
    window.offer_actions([t.name for t in titles], "titles view")
    press(named(titles, "La tavola periodica degli elementi", "titles"))
    wait_for("the article view showing", lambda: showing(window.frame("Articolo")))
    heading = only(window.labels_in("Articolo"), "labels in the article view")
    wait_for("the first article's title", lambda: heading.name == "La tavola periodica degli elementi")
    body = named(window.nodes(pyatspi.ROLE_TEXT), "Testo dell'articolo", "text boxes").queryText()
    if not body.getText(0, -1).startswith("La tavola periodica è uno schema"):
        fail(f'the first article reads "{body.getText(0, 60)}"')
    if showing(window.frame("Testi")):
        fail("the titles view still shows under the article")

    press(window.button("Indietro: torna all'elenco dei testi"))
    wait_for("the titles view back", lambda: showing(window.frame("Testi")))
    press(window.button("Tavola: torna alla tavola periodica"))
    wait_for("the table view at the end", lambda: showing(window.frame("Sistema periodico degli elementi")))


def main():
    app = wait_for("the program on the accessibility bus", application, seconds=20)
    window = Window(app)
    if [w.name for w in app] != [APPLICATION]:
        fail(f"the program's windows read {[w.name for w in app]}")

    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(event.source.name),
                                           "object:property-change:accessible-description")
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and focused.append((event.source.name, event.source.description)),
        "object:state-changed:focused")

    read_the_table(window)
    read_the_controls(window)
    search_iron(window, heard)
    keys_to_iron(window, focused)
    reset(window, heard)
    switch_views(window)
    open_a_card_and_an_article(window)
    keys_to_an_article(window, focused)
    print("screen reader: the window reads out over AT-SPI, its cells and titles open, and the focus "
          "follows the keyboard through them")


if __name__ == "__main__":
    main()
