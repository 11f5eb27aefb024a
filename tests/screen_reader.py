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

# libatspi gives up on a call that the program has not answered within 0.8 s, and on
# a busy machine the program can take seconds.
pyatspi.setTimeout(30000, 60000)

APPLICATION = "Tavola degli elementi"
MARKED = "Evidenziato dalla ricerca"
UNMARKED = "Non evidenziato dalla ricerca"
CELL = re.compile(r"^[A-Z][a-z]+ \(([A-Z][a-z]?)\), numero atomico (\d+), periodo [1-7], .+$")
IRON = "Ferro (Fe), numero atomico 26, periodo 4, gruppo 8, elemento di transizione"


def element(name):
    """Of a cell's name, the element and its number, up to where it stands."""
    return name.split(", periodo ")[0]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump():
    """Lets the events that have come in reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=30):
    """Polls until the condition holds; a machine busy with other work can stall the
    program, the registry or Orca for several seconds, so it waits long before it
    fails."""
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
        """The cells' buttons, which take the focus, by atomic number: each the one
        child of a cell of the table."""
        found = {}
        for button in self.nodes(pyatspi.ROLE_PUSH_BUTTON):
            match = CELL.match(button.name)
            if match and button.parent.getRole() == pyatspi.ROLE_TABLE_CELL:
                found[int(match.group(2))] = button
        return found

    def titles(self):
        """The items of the titles' list."""
        return [n for n in self.nodes(pyatspi.ROLE_LIST_ITEM) if n.parent.getRole() == pyatspi.ROLE_LIST
                and n.parent.parent.name == "Testi"]

    def frame(self, name):
        return named(self.nodes(pyatspi.ROLE_FILLER), name, "frames")

    def labels_in(self, frame):
        return [n for n in self.nodes(pyatspi.ROLE_LABEL) if n.parent.name == frame]

    def card(self):
        """The card's values by the fields they show, as their descriptions begin."""
        return {n.description.split(",")[0]: n.name for n in self.labels_in("Elemento")}

    def offer_actions(self, expected, view):
        """Fails unless the labels with an action are those named, on the view shown."""
        labels = [n for n in self.nodes() if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TABLE_CELL)]
        offered = {n.name for n in [*labels, *self.cells().values(), *self.titles()] if action_names(n)}
        if offered != set(expected):
            fail(f"on the {view} {sorted(offered - set(expected))} offer an action and "
                 f"{sorted(set(expected) - offered)} none")


def action_names(node):
    """None for a node without actions at all, as the table's empty cells are."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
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
    if iron.name != IRON:
        fail(f'iron reads "{iron.name}"')
    for cell in cells.values():
        if cell.description != UNMARKED:
            fail(f'{cell.name} is described as "{cell.description}"')
        if not showing(cell):
            fail(f"{cell.name} is not showing on the table view")
        holder = cell.parent
        if holder.name != cell.name or holder.childCount != 1 or holder.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail(f'{cell.name} lies in "{holder.name}", with {holder.childCount} children')
        if holder.parent.name != "Tavola periodica" or holder.parent.getRole() != pyatspi.ROLE_TABLE:
            fail(f'{cell.name} lies in "{holder.parent.name}", a {holder.parent.getRoleName()}')
        if holder.parent.parent.name != "Sistema periodico degli elementi":
            fail(f'the table lies in "{holder.parent.parent.name}"')
    read_the_grid(cells)


def read_the_grid(cells):
    """The table's rows are the periods and the two series, its columns the groups."""
    table = cells[26].parent.parent.queryTable()
    if (table.nRows, table.nColumns) != (9, 18):
        fail(f"the table has {table.nRows} rows and {table.nColumns} columns")
    for number, row, column in ((1, 0, 0), (2, 0, 17), (26, 3, 7), (57, 5, 2), (58, 7, 4), (92, 8, 6),
                                (109, 6, 8)):
        at = table.getAccessibleAt(row, column)
        if at is None or at.name != cells[number].name:
            fail(f"row {row}, column {column} holds {at.name if at else None}, not {cells[number].name}")
        if at.getChildAtIndex(0) != cells[number]:
            fail(f"row {row}, column {column} holds {at.getChildAtIndex(0)}, not the button of {at.name}")
        index = cells[number].parent.getIndexInParent()
        if (table.getRowAtIndex(index), table.getColumnAtIndex(index)) != (row, column):
            fail(f"{cells[number].name} reads as row {table.getRowAtIndex(index)}, "
                 f"column {table.getColumnAtIndex(index)}")
    if table.getAccessibleAt(0, 3).name != "":
        fail(f"row 0, column 3 holds {table.getAccessibleAt(0, 3).name}")
    descriptions = (table.getRowDescription(3), table.getRowDescription(7), table.getColumnDescription(7))
    if descriptions != ("Periodo 4", "Serie dei lantanidi", "Gruppo 8"):
        fail(f"the rows and columns are described as {descriptions}")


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
    described = sorted(n.description for n in window.labels_in("Elemento") if "," in n.description)
    if described != ["Energia di ionizzazione, in kilojoule per mole", "Peso atomico, in unità di massa atomica",
                     "Temperatura di ebollizione, in gradi Celsius", "Temperatura di fusione, in gradi Celsius"]:
        fail(f"the card's values with a unit are described as {described}")


KEYS = {"Tab": 0xFF09, "Space": 0x20, "Shift+Tab": 0xFE20, "Return": 0xFF0D, "Home": 0xFF50, "Left": 0xFF51,
        "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "End": 0xFF57, "e": 0x65, "f": 0x66}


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
    if [n.name for n in focus] != [IRON]:
        fail(f"the cells read as focused are {[n.name for n in focus]}")
    key("Return")
    wait_for("iron's card opened by Return", lambda: showing(window.frame("Elemento")))
    name = only((n for n in window.labels_in("Elemento") if n.description == "Nome"), "names on the card")
    wait_for("the card reading iron", lambda: name.name == "ferro")
    press(window.button("Indietro: torna alla tavola periodica"))
    wait_for("the table view back", lambda: showing(window.frame("Sistema periodico degli elementi")))


def focus_asked_for(window, focused):
    """Asking for the focus on a cell, as a reader's user does, takes the keyboard
    there: from the cells on uranium, and on from it with Right."""
    cells = window.cells()
    focused.clear()
    if not cells[92].queryComponent().grabFocus():
        fail("uranium's cell refused the focus")
    wait_for("the focus on uranium", lambda: [f for f in focused if f[0] == "Uranio (U), numero atomico 92"])
    walk(focused, ["Right"], [("Nettunio (Np), numero atomico 93", UNMARKED)])
    focused.clear()
    if not cells[1].queryComponent().grabFocus():
        fail("hydrogen's cell refused the focus")
    wait_for("the focus on hydrogen", lambda: [f for f in focused if f[0] == "Idrogeno (H), numero atomico 1"])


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
    titles = [n for n in window.titles() if showing(n)]
    if len(titles) != 10 or [t.getIndexInParent() for t in titles] != list(range(10)):
        fail(f"the titles view shows {[t.name for t in titles]}")
    if titles[0].parent.childCount != 10:
        fail(f"the titles' list holds {titles[0].parent.childCount} items")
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


# Key codes on the X server's keymap: holding a key down takes its code, where a key
# pressed and released takes its symbol.
RETURN_CODE = 36
SPACE_CODE = 65
TOLD = re.compile(r", numero atomico (\d+), ")


def hold_key(code, seconds):
    """A key held down long enough for the X server to repeat it, then let go."""
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESS)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        time.sleep(0.05)
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_RELEASE)


def a_key_held_on_previous(window, focused, told):
    """Return, then Space, held on "<" from iron's card step back at each of the X
    server's repeats, on the one processor the program shares with the X server, and
    each tells the element once, where the card has come to as the key is let go."""
    press(window.cells()[26])
    wait_for("iron's card showing", lambda: showing(window.frame("Elemento")))
    walk(focused, ["Tab"], [("Elemento precedente",
                             "Mostra nella scheda l'elemento con il numero atomico precedente")])
    name = only((n for n in window.labels_in("Elemento") if n.description == "Nome"), "names on the card")
    number = only((n for n in window.labels_in("Elemento") if n.description == "Numero atomico"),
                  "atomic numbers on the card")
    start = 26
    for key_name, code in [("Return", RETURN_CODE), ("Space", SPACE_CODE)]:
        told.clear()
        hold_key(code, seconds=1.2)
        wait_for(f"an element told after {key_name} held on <", lambda: [t for t in told if TOLD.search(t)])
        elements = [t for t in told if TOLD.search(t)]
        reached = int(TOLD.search(elements[-1]).group(1))
        wait_for("the card on the element told", lambda: number.name == str(reached))
        pump()
        elements = [t for t in told if TOLD.search(t)]
        if len(elements) != 1 or not elements[0].startswith(name.name + ","):
            fail(f"{key_name} held on < from {start}, on the card's {name.name}, told {len(elements)} elements: "
                 f"{[e.split(',')[0] for e in elements]}")
        if reached > start - 4:
            fail(f"{key_name} held on < for 1.2 s stepped back from {start} only to {reached}")
        start = reached
    press(window.button("Indietro: torna alla tavola periodica"))
    wait_for("the table view back", lambda: showing(window.frame("Sistema periodico degli elementi")))


def main():
    app = wait_for("the program on the accessibility bus", application, seconds=60)
    window = Window(app)
    if [w.name for w in app] != [APPLICATION]:
        fail(f"the program's windows read {[w.name for w in app]}")

    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(element(event.source.name)),
                                           "object:property-change:accessible-description")
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and focused.append((element(event.source.name), event.source.description)),
        "object:state-changed:focused")

    # What the program announces: Qt 6.4 shows a notification with the text as its
    # name, Qt 6.8 sends an announcement.
    told = []
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION
        and told.append(event.source.name), "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(lambda event: told.append(str(event.any_data)), "object:announcement")

    read_the_table(window)
    read_the_controls(window)
    search_iron(window, heard)
    keys_to_iron(window, focused)
    focus_asked_for(window, focused)
    reset(window, heard)
    switch_views(window)
    open_a_card_and_an_article(window)
    a_key_held_on_previous(window, focused, told)
    keys_to_an_article(window, focused)
    print("screen reader: the window reads out over AT-SPI, its cells form a table of periods and groups, "
          "its cells and titles open, the focus follows the keyboard through them, a cell asked for "
          "the focus takes it, and a key held on < steps back and tells the element once")


if __name__ == "__main__":
    main()
