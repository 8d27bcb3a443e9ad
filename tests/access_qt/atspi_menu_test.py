"""The pennon program read and driven through AT-SPI, as a screen reader does.

Announces a screen reader on the session bus, starts the program (argument 1) on a disc of its
own, then checks the menu window's tree (a frame named by its caption; push buttons named by their
captions with their tool tips as descriptions, focusable; hidden buttons absent), follows the
focus after Tabs sent through the X server and moves it by the screen reader's own focus request,
presses buttons through their AT-SPI action and reads the trace: a message box, the program's
about box with its texts, links and OK button, and the exit button.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# Atspi 2.46 marks get_action_name deprecated for a successor that its introspection lacks.
warnings.simplefilter("ignore", DeprecationWarning)

TITLE = "Access - Quillmark Pennon 3.0"
MENU = "\r\n".join(
    [
        "Title=Access",
        "BigBan.text=Harbour Access",
        "CommandButton1.caption=Charts",
        "CommandButton1.tooltip=Open the harbour charts",
        "CommandButton1.command=alert:Charts are on the way",
        "CommandButton2.caption=Tides",
        "CommandButton2.command=alert:Tides",
    ]
    + [f"CommandButton{n}.visible=False" for n in range(3, 13)]
    + ["ExitButton1.caption=Leave", "ExitButton1.command=Exit", ""]
)


class Failure(Exception):
    pass


def pump():
    """Delivers the AT-SPI events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, found, timeout=30.0):
    """Answers found() once it is true, pumping events meanwhile; fails after `timeout` s."""
    end = time.monotonic() + timeout
    while True:
        pump()
        result = found()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def children(accessible):
    accessible.clear_cache()
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    for child in children(accessible):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(accessible):
    return accessible.get_role_name()


def has_state(accessible, state):
    accessible.clear_cache()
    return accessible.get_state_set().contains(state)


def find(root, name, roles):
    for item in descendants(root):
        if item.get_name() == name and role(item) in roles:
            return item
    return None


def outline(accessible, depth=0):
    """The tree below `accessible` as text, one line an accessible, for a failure's report."""
    if accessible is None:
        return ""
    text = f"{'  ' * depth}{role(accessible)} {accessible.get_name()!r}\n"
    return text + "".join(outline(child, depth + 1) for child in children(accessible) if child)


def press(accessible, action="Press"):
    """Runs an accessible's action by its name, as a screen reader's command does."""
    names = [Atspi.Action.get_action_name(accessible, i)
             for i in range(Atspi.Action.get_n_actions(accessible))]
    if action not in names:
        raise Failure(f"{accessible.get_name()!r} has no {action} action, only {names}")
    Atspi.Action.do_action(accessible, names.index(action))


class Program:
    """The program on its disc, its trace read as it comes."""

    def __init__(self, program, disc):
        shutil.copy(program, os.path.join(disc, "pennon"))
        with open(os.path.join(disc, "vudur.pmf"), "w", newline="") as menu:
            menu.write(MENU)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", PENNON_TRACE="1")
        self.trace_path = os.path.join(disc, "trace.txt")
        self.trace_file = open(self.trace_path, "w")
        self.process = subprocess.Popen([os.path.join(disc, "pennon")], cwd=disc,
                                        env=environment, stderr=self.trace_file)

    def trace(self):
        with open(self.trace_path) as trace:
            return trace.read()

    def application(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, name):
        app = self.application()
        if app is None:
            return None
        for window in children(app):
            if window is not None and window.get_name() == name:
                return window
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.trace_file.close()


def check_menu_tree(frame):
    if role(frame) != "frame":
        raise Failure(f"the menu window is a {role(frame)!r}, not a frame")
    buttons = {item.get_name(): item for item in descendants(frame)
               if role(item) == "push button"}
    expected = {
        "Charts": "Open the harbour charts",
        "Tides": "",
        "Leave": None,  # the exit button's tool tip is the program's own
    }
    for name, description in expected.items():
        button = buttons.get(name)
        if button is None:
            raise Failure(f"no push button {name!r} among {sorted(buttons)}")
        if description is not None and button.get_description() != description:
            raise Failure(f"{name!r} is described as {button.get_description()!r}")
        for state in (Atspi.StateType.FOCUSABLE, Atspi.StateType.VISIBLE,
                      Atspi.StateType.SHOWING):
            if not has_state(button, state):
                raise Failure(f"{name!r} is not {state.value_nick}")
        if has_state(button, Atspi.StateType.FOCUSED):
            raise Failure(f"{name!r} has the focus before any key")
    version = [item for name, item in buttons.items() if name not in expected]
    if len(version) != 1 or "About Box" not in version[0].get_description():
        raise Failure(f"the version label is not the one further push button: {sorted(buttons)}")
    if find(frame, "Harbour Access", {"label", "static"}) is None:
        raise Failure("the banner is not static text named by its caption")
    hidden = [item.get_name() for item in descendants(frame)
              if item.get_name().startswith("Command Button #")]
    if hidden:
        raise Failure(f"hidden buttons are in the tree: {hidden}")
    return buttons, version[0]


def follow_tab(charts, focus_events):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("the focused state on Charts after Tab",
             lambda: has_state(charts, Atspi.StateType.FOCUSED))
    wait_for("a focus event from Charts", lambda: ("Charts", 1) in focus_events)
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("a focus event from Tides", lambda: ("Tides", 1) in focus_events)
    if has_state(charts, Atspi.StateType.FOCUSED):
        raise Failure("Charts kept the focused state after the second Tab")
    # A screen reader's own focus move goes to the program's focus too.
    focus_events.clear()
    if not Atspi.Component.grab_focus(charts):
        raise Failure("Charts refused to take the focus")
    wait_for("a focus event from Charts after grab_focus", lambda: ("Charts", 1) in focus_events)


def press_message_box(program, charts):
    press(charts)
    box = wait_for("the message box", lambda: program.window("Pennon"))
    if role(box) != "alert":
        raise Failure(f"the message box is a {role(box)!r}, not an alert")
    if find(box, "Charts are on the way", {"label", "static"}) is None:
        raise Failure("the message box's text is not in the tree")
    press(wait_for("the message box's OK", lambda: find(box, "OK", {"push button"})))
    wait_for("the message box's answer in the trace",
             lambda: any(line.startswith('MsgBox "Charts are on the way" ') and line.endswith(" -> 1")
                         for line in program.trace().splitlines()))


def press_about_box(program, version):
    press(version)
    about = wait_for("the about box", lambda: program.window("About Pennon"))
    links = [item for item in descendants(about) if role(item) == "link"]
    if not links or not all(has_state(link, Atspi.StateType.FOCUSABLE) for link in links):
        raise Failure(f"the about box's links: {[link.get_name() for link in links]}")
    texts = [item.get_name() for item in descendants(about) if role(item) in {"label", "static"}]
    if not any("Pennon" in text for text in texts):
        raise Failure(f"the about box's texts: {texts}")
    ok = find(about, "OK", {"push button"})
    if ok is None or not has_state(ok, Atspi.StateType.FOCUSABLE):
        raise Failure("the about box has no focusable OK push button")
    press(ok)
    wait_for("the about box to close", lambda: program.window("About Pennon") is None)
    if "Show frmAbout modal\n" not in program.trace():
        raise Failure("the about box was not shown by the version label's click")


def announce_screen_reader():
    """Tells the session that a screen reader runs, as one does when it starts: the programs
    that start afterwards turn their accessibility on."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                             GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)


def main():
    announce_screen_reader()
    Atspi.init()
    focus_events = []

    def on_focus(event):
        focus_events.append((event.source.get_name(), event.detail1))

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    with tempfile.TemporaryDirectory(prefix="pennon-access-") as disc:
        program = Program(sys.argv[1], disc)
        try:
            frame = wait_for("the menu window in the tree", lambda: program.window(TITLE), 60)
            buttons, version = check_menu_tree(frame)
            follow_tab(buttons["Charts"], focus_events)
            press_message_box(program, buttons["Charts"])
            press_about_box(program, version)
            try:
                press(buttons["Leave"])
            except GLib.Error:
                pass  # the program may end before its answer to the press has left
            status = program.process.wait(60)
            if status != 0 or not program.trace().endswith("End\n"):
                raise Failure(f"the exit button's press ended the program with status {status}")
        except Failure as failure:
            print(f"FAILED: {failure}\n--- the program's tree\n{outline(program.application())}"
                  f"--- trace\n{program.trace()}", file=sys.stderr)
            return 1
        finally:
            program.stop()
    print("The menu window, its message box and its about box read and pressed through AT-SPI.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
