#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader sees of Quivrel, through AT-SPI.

Started by the screen-reader test before the program, on the test's own session bus: it listens
to the events a screen reader follows from then on (and, as one, reads a description again only
when told that it changed). It reads one command a line on stdin and answers each with one line
of JSON on stdout:

  tree          every node of the program's tree: path (indices from the application), role,
                name, description and whether it is enabled and focused
  node PATH     the same of one node
  press PATH    the node's "Press" action, as a screen reader's user presses a button
  focus PATH    gives the node the focus
  events        the focus, name-change, description-change and value-change events since the
                last call, then forgets them

A line {"ready": true} says that the listeners are in place.
"""

import json
import sys

import pyatspi
from gi.repository import GLib

APPLICATION = "Quivrel"

events = []


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        child = desktop.getChildAtIndex(k)
        if child is not None and child.name == APPLICATION:
            return child
    return None


def path_of(node):
    indices = []
    while node is not None and node.getRoleName() != "application":
        indices.append(str(node.getIndexInParent()))
        node = node.parent
    return "/".join(reversed(indices))


def node_at(path):
    node = application()
    for index in path.split("/"):
        node = node.getChildAtIndex(int(index))
    return node


def describe(node, path):
    states = node.getState()
    return {"path": path, "role": node.getRoleName(), "name": node.name, "description": node.description,
            "enabled": states.contains(pyatspi.STATE_ENABLED), "focused": states.contains(pyatspi.STATE_FOCUSED)}


def tree():
    nodes = []

    def walk(node, path):
        try:
            nodes.append(describe(node, path))
            children = [node.getChildAtIndex(k) for k in range(node.childCount)]
        except Exception:  # gone meanwhile, as a closed dialog's controls go
            return
        for k, child in enumerate(children):
            if child is not None:
                walk(child, f"{path}/{k}" if path else str(k))

    root = application()
    if root is not None:
        for k in range(root.childCount):
            walk(root.getChildAtIndex(k), str(k))
    return {"nodes": nodes}


def press(path):
    actions = node_at(path).queryAction()
    for k in range(actions.nActions):
        if actions.getName(k).lower() == "press":
            return {"pressed": actions.doAction(k)}
    return {"pressed": False}


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return
    try:
        if event.host_application is None or event.host_application.name != APPLICATION:
            return
        kind = ("focus" if event.type.startswith("object:state-changed")
                else "name" if event.type.endswith("accessible-name")
                else "description" if event.type.endswith("accessible-description") else "value")
        events.append(dict(describe(event.source, path_of(event.source)), kind=kind))
    except Exception:  # the source went away meanwhile: nothing a screen reader could read either
        pass


def answer(command):
    word, _, argument = command.partition(" ")
    if word == "tree":
        return tree()
    if word == "node":
        return describe(node_at(argument), argument)
    if word == "press":
        return press(argument)
    if word == "focus":
        return {"focused": node_at(argument).queryComponent().grabFocus()}
    if word == "events":
        taken = list(events)
        events.clear()
        return {"events": taken}
    return {"error": f"unknown command {command!r}"}


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        reply = answer(line.strip())
    except Exception as error:
        reply = {"error": str(error)}
    print(json.dumps(reply), flush=True)
    return True


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                       "object:property-change:accessible-name",
                                       "object:property-change:accessible-description",
                                       "object:property-change:accessible-value", "object:value-changed")
GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, on_input)
print(json.dumps({"ready": True}), flush=True)
pyatspi.Registry.start()
