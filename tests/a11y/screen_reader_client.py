#!/usr/bin/python3
"""A screen-reader client on the accessibility bus, walking the real program as Orca would.

Starts the program, finds its window "Gammastreu", every slider by its name, reads values
and descriptions of the sliders, the read-outs and the three views, then sets the energy
slider through the Value interface and hears the read-outs and the spectrum description
change; records a measurement and opens the series' window, and finds its table and plot. Run it under tests/a11y/with_accessibility_bus.sh.

usage: screen_reader_client.py PROGRAM
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0
checks = {"passed": 0, "failed": 0}


def check(condition, what):
    if condition:
        checks["passed"] += 1
    else:
        checks["failed"] += 1
        print("FAILED:", what, flush=True)


heard = []


def on_event(event):
    heard.append((event.type, event.source.name if event.source else ""))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what):
    """Polls condition (pumping the bus's events) until it holds or the time is up."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pump()
        try:
            value = condition()
        except Exception:  # the tree may change under us while the program starts
            value = None
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def fresh(accessible):
    # The bus library caches names and descriptions; a reader asks again after an event.
    accessible.clear_cache()
    return accessible


def find_window(name="Gammastreu"):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == name:
                return window
    return None


F9 = 75  # key codes of X's standard keyboard map
SHIFT = 50


def press_keys(keys):
    """Presses keys as the keyboard would, into the window that has the focus."""
    for keysym, kind in keys:
        pyatspi.Registry.generateKeyboardEvent(keysym, None, kind)
        time.sleep(0.05)


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRole() == role)


def by_name(accessibles):
    return {a.name: a for a in accessibles}


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
    process = subprocess.Popen([program], env=dict(os.environ))
    try:
        window = wait_for(find_window, 'the window "Gammastreu"')
        check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
              "the window's role: " + window.getRoleName())

        sliders = wait_for(lambda: len(descendants(window, pyatspi.ROLE_SLIDER)) == 3
                           and by_name(descendants(window, pyatspi.ROLE_SLIDER)), "three sliders")
        expected_sliders = {
            # name: (value, minimum, maximum, spoken in the description)
            "Streuwinkel": (50, -170, 170, "Streuwinkel 50 \u00b0. Das Spektrometer steht unter "
                            "50 \u00b0 zur Vorw\u00e4rtsrichtung oberhalb des Strahls."),
            "Energie der Gammastrahlung": (300, 55, 800, "Energie der Gammastrahlung 300 keV."),
            "Zoom Impulsdiagramm": (20, 5, 150, "Zoom 20."),
        }
        check(set(sliders) == set(expected_sliders), "slider names: %s" % sorted(sliders))
        for name, (value, minimum, maximum, spoken) in expected_sliders.items():
            slider = sliders.get(name)
            if slider is None:
                continue
            v = slider.queryValue()
            check(abs(v.currentValue - value) < 1e-9, "%s value %s" % (name, v.currentValue))
            check((v.minimumValue, v.maximumValue) == (minimum, maximum),
                  "%s range %s..%s" % (name, v.minimumValue, v.maximumValue))
            check(spoken in fresh(slider).description,
                  "%s description: %s" % (name, slider.description))
            check(fresh(slider).getState().contains(pyatspi.STATE_FOCUSABLE),
                  name + " is focusable")

        texts = by_name(descendants(window, pyatspi.ROLE_TEXT))
        readouts = ["Streuwinkel Photon", "Streuwinkel Elektron", "Impuls Photon (Quelle)",
                    "Impuls Photon (gestreut)", "Impuls Elektron (gestreut)", "Winkel",
                    "Energie der Gammastrahlung in keV", "Wellenl\u00e4nge am Mauszeiger in pm"]
        for name in readouts:
            check(name in texts, "read-out named " + name)
        # The first computation fills the read-outs once the window has the focus.
        wait_for(lambda: text_of(texts["Impuls Elektron (gestreut)"]), "the first computation")
        start = {
            "Streuwinkel Photon": "50 \u00b0",
            "Streuwinkel Elektron": "53,50 \u00b0",
            "Impuls Photon (Quelle)": "1,603E-22 Ns",
            "Impuls Photon (gestreut)": "1,325E-22 Ns",
            "Impuls Elektron (gestreut)": "1,263E-22 Ns",
            "Winkel": "50 \u00b0",
            "Energie der Gammastrahlung in keV": "300",
            "Wellenl\u00e4nge am Mauszeiger in pm": "Cursor",
        }
        for name, value in start.items():
            if name in texts:
                check(text_of(texts[name]) == value, "%s reads %r" % (name, text_of(texts[name])))

        views = by_name(descendants(window, pyatspi.ROLE_IMAGE))
        for name, words in [("Versuchsaufbau", "oberhalb des Strahls"),
                            ("Impulsdiagramm", "1,263E-22 Ns"),
                            ("Spektrum", "Die unverschobene Linie liegt bei 4,13 pm, die "
                             "Compton-Linie bei 5,00 pm.")]:
            view = views.get(name)
            check(view is not None and words in fresh(view).description,
                  "the view %s says %r" % (name, words))
        buttons = by_name(descendants(window, pyatspi.ROLE_PUSH_BUTTON))
        for name in ["Info", "Ende", "Infobox schlie\u00dfen"]:
            check(name in buttons, "button " + name)

        # Set the energy through the Value interface, as a screen reader's user would.
        spectrum = views["Spektrum"]
        heard.clear()
        sliders["Energie der Gammastrahlung"].queryValue().currentValue = 400.0
        wait_for(lambda: text_of(texts["Energie der Gammastrahlung in keV"]) == "400",
                 "the energy read-out to read 400")
        check(text_of(texts["Impuls Photon (Quelle)"]) == "2,138E-22 Ns",
              "the source momentum at 400 keV: " + text_of(texts["Impuls Photon (Quelle)"]))
        check(abs(sliders["Energie der Gammastrahlung"].queryValue().currentValue - 400) < 1e-9,
              "the energy slider's value follows")
        check("Die unverschobene Linie liegt bei 3,10 pm" in fresh(spectrum).description,
              "the spectrum description at 400 keV: " + spectrum.description)
        wait_for(lambda: ("object:property-change:accessible-description", "Spektrum") in heard,
                 "the spectrum's description-change event")

        # Out of range: clamped to the end of the slider.
        sliders["Energie der Gammastrahlung"].queryValue().currentValue = 5000.0
        wait_for(lambda: text_of(texts["Energie der Gammastrahlung in keV"]) == "800",
                 "the energy clamped to 800 keV")
        check(process.poll() is None, "the program still runs")

        # The measurement series: F9 records, Shift+F9 opens its window with the table and
        # the plot, each found by its German name. The keys go to the focused slider.
        energy = sliders["Energie der Gammastrahlung"]
        energy.queryComponent().grabFocus()
        wait_for(lambda: fresh(energy).getState().contains(pyatspi.STATE_FOCUSED),
                 "the energy slider to take the focus")
        press_keys([(F9, pyatspi.KEY_PRESSRELEASE)])
        press_keys([(SHIFT, pyatspi.KEY_PRESS), (F9, pyatspi.KEY_PRESSRELEASE),
                    (SHIFT, pyatspi.KEY_RELEASE)])
        series = wait_for(lambda: find_window("Messreihe"), 'the window "Messreihe"')
        table = wait_for(lambda: by_name(descendants(series, pyatspi.ROLE_TABLE)).get("Messreihe"),
                         'the table "Messreihe"')
        check(table.queryTable().nRows == 1, "one recorded row: %d" % table.queryTable().nRows)
        check(table.queryTable().getAccessibleAt(0, 2).name == "800",
              "the row's energy: " + table.queryTable().getAccessibleAt(0, 2).name)
        plot = by_name(descendants(series, pyatspi.ROLE_IMAGE)).get("Diagramm der Messreihe")
        check(plot is not None and "1 Messpunkt. Alle Messwerte haben denselben Winkel."
              in fresh(plot).description, "the plot's description")
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()

    print("%d passed, %d failed" % (checks["passed"], checks["failed"]), flush=True)
    return 0 if checks["failed"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
