#!/usr/bin/env python3
"""Writes the templates of the tournament start windows:

  Prefabs/UI/ScreenStartRaces (the plain window: the search, then eight opponents sliding in) and
  Prefabs/UI/ScreenStartRacesLeaderboard (the search filling in the opponents' balls, the
  leaderboard around the player, the podium and the time left).

The leaderboard pieces every leaderboard window shares are built here and imported by the other
leaderboard scripts: leaderboard_rows (the clipped row area with its row template and the
change-name button), podium (three places and the crown) and time_left. The registry nests the
windows (scripts/ui_registry_template.py, NESTED). Layouts are for the 1080x1920 portrait
reference. Run from anywhere:
    scripts/ui_leaderboard_screens.py [repository root]
"""
import os
import sys

from ui_template_parts import colour, full, image, node, rect, ref, write
from ui_menu_screens import (BLUE, BODY, BUTTON, GREEN, NAVY_DARK, ORANGE, SMALL, TITLE, WHITE, YELLOW,
                             angled_button, caption, centred, icon, reroot, sliced, window)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

# Row geometry: the windows read the height from the template and add their spacing (10).
ROW_SIZE = (880, 96)
ROW_SPACING = 10
PITCH = ROW_SIZE[1] + ROW_SPACING
# Rows in slots 1 to 6 show; slots 0 and 7 lie outside the clipped area. While the player's old
# rank is among the seven around the shown one, a climb step places only six rows and the last row
# keeps its old number in slot 7, out of sight.
VISIBLE_ROWS = 6
# The podium places' metal: gold, silver, bronze.
MEDALS = [colour(1, 0.78, 0.16), colour(0.78, 0.8, 0.84), colour(0.8, 0.5, 0.25)]
ROW_TINT = colour(1, 1, 1)
CLEAR = colour(1, 1, 1, 0)


def leaderboard_row(path):
    """The row template: number (or medal) on the left, ball and name, the star on the right. The
    background is tinted by the window (the player's row purple, the others blue)."""
    me = path + "/Row"
    medals = [icon("Number%d" % (i + 1), "medal", 78, (-385, 0), MEDALS[i], active=False) for i in range(3)]
    name = caption("Name", "PLAYER", BODY, (-200, 0), (460, 60), alignment=3, markup=False)
    name["components"][0].update({"pivot": {"x": 0, "y": 0.5}})
    return node("Row", [
        rect((0.5, 1), (0.5, 1), (0, -2 * ROW_SIZE[1]), ROW_SIZE),
        {"type": "UILeaderboardItem", "bgImage": ref(me + "/Bg"), "numberLabel": ref(me + "/Number"),
         "numberBgImage": ref(me + "/NumberBg"), "ballIcon": ref(me + "/Ball"), "nameLabel": ref(me + "/Name"),
         "starIcon": ref(me + "/Star"), "number1": ref(me + "/Number1"), "number2": ref(me + "/Number2"),
         "number3": ref(me + "/Number3")},
    ], [
        node("Bg", [full(), sliced("panel_small", colour(112 / 255, 145 / 255, 220 / 255))]),
        node("NumberBg", [centred((-385, 0), (84, 84)), image("circle", NAVY_DARK)]),
        caption("Number", "0", SMALL, (-385, 0), (84, 50)),
    ] + medals + [
        icon("Ball", "ball", 76, (-280, 0)),
        name,
        icon("Star", "star", 56, (390, 0), YELLOW),
    ])


def leaderboard_rows(path, position=(0, 0)):
    """The row area: six rows visible below its top edge, clipped; the template row and the
    invisible button laid over the player's row live inside it."""
    me = path + "/Leaderboard"
    button = node("ButtonChangePlayerName", [
        rect((0.5, 1), (0.5, 1), (0, -2 * ROW_SIZE[1]), ROW_SIZE),
        image("white", CLEAR, taps=True),
        {"type": "Button", "targetGraphic": ref(me + "/ButtonChangePlayerName"), "transition": 0},
        {"type": "UIButton"}])
    return node("Leaderboard", [
        centred(position, (ROW_SIZE[0] + 20, PITCH * VISIBLE_ROWS)),
        image("white", colour(1, 1, 1, 0.02)), {"type": "Mask", "showMaskGraphic": False},
    ], [leaderboard_row(me), button])


def leaderboard_fields(path):
    me = path + "/Leaderboard"
    return {"leaderboardContainer": ref(me), "leaderboardItem": ref(me + "/Row"),
            "buttonChangePlayerName": ref(me + "/ButtonChangePlayerName"),
            "leaderboardHSpacing": ROW_SPACING}


def podium(path, position=(0, 0), crown=True):
    """The three leaders: first in the middle and raised, second left, third right, each a ball
    over its name with its medal."""
    me = path + "/Podium"
    places = []
    for place, x, y in ((1, 0, 40), (2, -300, 0), (3, 300, 0)):
        kids = [icon("Ball", "ball", 130, (0, 30)),
                icon("Medal", "medal", 60, (60, -20), MEDALS[place - 1]),
                caption("Name", "PLAYER", SMALL, (0, -70), (280, 44), markup=False)]
        if place == 1 and crown:
            kids.append(icon("Crown", "crown", 80, (0, 120), YELLOW))
        places.append(node("Place%d" % place, [centred((x, y), (280, 220))], kids))
    return node("Podium", [centred(position, (900, 300))], places)


def podium_fields(path):
    me = path + "/Podium"
    fields = {}
    for place in (1, 2, 3):
        fields["podium%dName" % place] = ref(me + "/Place%d/Name" % place)
        fields["podium%dBall" % place] = ref(me + "/Place%d/Ball" % place)
    return fields


def time_left(path, position=(0, 0)):
    """The tournament's time left in a dark pill with a clock."""
    return node("TimeLeft", [centred(position, (360, 64)), sliced("pill", NAVY_DARK)], [
        icon("Clock", "clock", 44, (-140, 0)),
        caption("Label", "-- : --", SMALL, (20, 0), (260, 50)),
    ])


def tickets_title(path, position):
    me = path + "/Tickets"
    return node("Tickets", [rect((1, 1), (1, 1), position, (220, 70)), sliced("pill", NAVY_DARK),
                            {"type": "TicketsDisplay", "text": ref(me + "/Amount"), "icon": ref(me + "/Icon")}], [
        icon("Icon", "ticket", 54, (-70, 0), BLUE), caption("Amount", "30/50", SMALL, (25, 0), (130, 50))])


def race_buttons(path, y):
    """Race with its ticket price, and back."""
    race = angled_button(path, "ButtonRace", "RACE", GREEN, (150, y), (440, 140), children=[
        node("Price", [centred((130, 0), (130, 60)),
                       {"type": "TicketsDisplay", "text": ref(path + "/ButtonRace/Price/Amount"),
                        "icon": ref(path + "/ButtonRace/Price/Icon")}], [
            icon("Icon", "ticket", 44, (-30, 0), BLUE), caption("Amount", "10", SMALL, (25, 0), (70, 44))])])
    back = angled_button(path, "ButtonBack", "BACK", ORANGE, (-260, y), (300, 140))
    return [race, back]


def race_fields(path):
    return {"buttonRace": ref(path + "/ButtonRace"), "buttonRaceLabel": ref(path + "/ButtonRace/Label"),
            "buttonRaceTickets": ref(path + "/ButtonRace/Price"), "buttonBack": ref(path + "/ButtonBack"),
            "buttonBackLabel": ref(path + "/ButtonBack/Label"), "ticketsDisplayTitle": ref(path + "/Tickets")}


def dots(name, position):
    return node(name, [centred(position, (160, 36)),
                       {"type": "LoadingDots", "sizeOff": 24, "sizeOn": 30, "interval": 0.4, "allOff": True}], [
        node("Dot%d" % i, [centred((-50 + 50 * i, 0), (24, 24)), image("circle", WHITE)]) for i in range(3)])


def start_races():
    p = "ScreenStartRaces/Panel"
    rows = []
    for i in range(8):
        me = p + "/Content/Opponents/Opponent%d" % i
        y = 330 - 95 * i
        plate = node("Plate", [centred((-70, 0), (600, 80)), sliced("pill", NAVY_DARK)], [
            caption("Name", "PLAYER", BODY, (0, 0), (540, 56), markup=False)])
        rows.append(node("Opponent%d" % i, [centred((0, y), (900, 86))], [
            plate, icon("Ball", "ball", 80, (330, 0))]))
    loading = node("Loading", [full()], [
        caption("Status", "FINDING OPPONENTS", TITLE, (0, 60), (860, 90), tint=YELLOW),
        dots("Dots", (0, -40)),
    ])
    content = node("Content", [full()], [node("Opponents", [centred((0, 40), (900, 800))], rows)], active=False)
    kids = [tickets_title(p, (-140, -190)), loading, content] + race_buttons(p, -600)
    for k in kids:
        reroot(k, "ScreenStartRaces/")
    fields = {"containerLoading": ref("Panel/Loading"), "containerContent": ref("Panel/Content"),
              "labelTitle": ref("Panel/Title"), "opponentsList": ref("Panel/Content/Opponents")}
    fields.update(race_fields("Panel"))
    return window("ScreenStartRaces", (1000, 1500), kids, "ScreenStartRaces", fields, "TOURNAMENT")


def start_races_leaderboard():
    p = "ScreenStartRacesLeaderboard/Panel"
    opponents = node("Opponents", [centred((0, 525), (900, 100)),
                                   {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": 4,
                                    "childForceExpandWidth": False, "childForceExpandHeight": False,
                                    "childControlWidth": False, "childControlHeight": False}],
                     [icon("Ball%d" % i, "ball", 92) for i in range(8)])
    status = node("Status", [centred((0, 620), (800, 60)),
                             {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4,
                              "childForceExpandWidth": False, "childForceExpandHeight": False,
                              "childControlWidth": False, "childControlHeight": False}], [
        caption("Label", "FINDING OPPONENTS", BODY, box=(520, 56), tint=YELLOW),
        dots("Dots", (0, 0)),
    ])
    kids = [tickets_title(p, (-140, -190)), status, opponents, podium(p, (0, 290)), time_left(p, (0, 100)),
            leaderboard_rows(p, (0, -340)),
            icon("RewardSphere", "ball", 160, (0, 290), active=False)] + race_buttons(p, -820)
    for k in kids:
        reroot(k, "ScreenStartRacesLeaderboard/")
    fields = {"opponentsStatusLabel": ref("Panel/Status/Label"), "opponentsStatusDots": ref("Panel/Status/Dots"),
              "opponentsList": ref("Panel/Opponents"), "rewardSphere": ref("Panel/RewardSphere"),
              "timeLabel": ref("Panel/TimeLeft/Label")}
    fields.update(race_fields("Panel"))
    fields.update(podium_fields("Panel"))
    fields.update(leaderboard_fields("Panel"))
    return window("ScreenStartRacesLeaderboard", (1000, 1860), kids, "ScreenStartRacesLeaderboard", fields,
                  "TOURNAMENT")


def main():
    documents = {"ScreenStartRaces": start_races(), "ScreenStartRacesLeaderboard": start_races_leaderboard()}
    for name, document in documents.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", document)


if __name__ == "__main__":
    main()
