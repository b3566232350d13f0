#!/usr/bin/env python3
"""Writes the in-game HUD's templates under Prefabs/UI/HUD/ and the vignette picture they share.

One template per display (the three progress bars, the notification and warning captions, the
life strip with its five slots, the skip and try-again buttons, the three station popups, the
banana, countdown and airtime panels and the vignette flash); the registry's template nests each
of them in its main canvas (NESTED in ui_registry_template.py). Laid out for the 1080x1920
portrait reference; captions are white with the dark outline so they read over the 3D view.
Run from anywhere:
    scripts/hud_templates.py [repository root]
"""
import math
import os
import struct
import sys
import zlib

from ui_template_parts import colour, full, label, node, rect, ref, write, OUTLINE
from ui_template_parts import image as plain_image

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"
FOLDER = "Prefabs/UI/HUD/"

# The look (src/ui/UIStyle.h).
GREEN = colour(0, 198 / 255, 25 / 255)
ORANGE = colour(250 / 255, 70 / 255, 16 / 255)
YELLOW = colour(1, 235 / 255, 4 / 255)
RED = colour(1, 0, 0)
BAR_BACKGROUND = colour(0.16, 0.17, 0.22)
PANEL = colour(0.08, 0.09, 0.16, 0.75)
SHINE = colour(1, 1, 1, 0.35)
SKIP_TICKET = colour(0.208, 0.714, 0.949)
# Image types: the rounded pictures stretch by their slices; bars fill horizontally from the left.
SLICED, FILLED, HORIZONTAL = 1, 3, 0
ROUNDED = ("pill", "panel", "panel_small", "panel_outline")
# Placements of the rewarded buttons (src/services/AdPlacement.h).
SKIP_RV, RESTART_LEVEL = 11, 20
LIFE_SLOTS = 5
RACE_MARKERS = 8


def image(sprite=None, tint=colour(1, 1, 1), taps=False):
    c = plain_image(sprite, tint, taps)
    if sprite in ROUNDED:
        c["imageType"] = SLICED
    return c


def caption(text, size, tint=colour(1, 1, 1)):
    c = label(text, size)
    c["color"] = tint
    return c


def outline(size):
    d = max(2.0, size / 16.0)
    return {"type": "Outline", "effectColor": OUTLINE, "effectDistance": {"x": d, "y": -d}}


def text_node(name, text, size, position=(0, 0), box=(600, 100), tint=colour(1, 1, 1), **extra):
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), position, box), caption(text, size, tint),
                       outline(size)], **extra)


def filled(sprite, tint, amount=0.0):
    c = plain_image(sprite, tint)
    c.update({"imageType": FILLED, "fillMethod": HORIZONTAL, "fillOrigin": 0, "fillAmount": amount})
    return c


def bar(name, size, fill_tint):
    """A rounded bar: the dark track, then the fill a slider stretches."""
    return node(name, [
        rect((0.5, 0.5), (0.5, 0.5), (0, -30), size),
        {"type": "Slider", "interactable": False, "transition": 0, "fillRect": ref("Slider/Fill"),
         "direction": 0, "minValue": 0, "maxValue": 1, "value": 0},
    ], [
        node("Track", [full(), image("pill", BAR_BACKGROUND)]),
        node("Fill", [rect((0, 0), (0, 1)), image("pill", fill_tint)]),
    ])


def progress_display(type_name, title, extra_children=(), extra_fields=None):
    fields = {"type": type_name, "slider": ref("Slider"), "text": ref("Title")}
    fields.update(extra_fields or {})
    return {"format": 1, "root": node(type_name, [
        rect((0.5, 1), (0.5, 1), (0, -290), (660, 150)),
        fields,
    ], [text_node("Title", title, 52, (0, 40), (660, 70)), bar("Slider", (620, 44), GREEN)]
       + list(extra_children))}


def races_display():
    markers = []
    for i in range(RACE_MARKERS):
        markers.append(node("Opponent%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (-310, 0), (64, 64))], [
            node("Frame", [full(), image("circle", colour(1, 1, 1))]),
            node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (52, 52)), image("ball")]),
        ], active=False))
    track = node("Opponents", [rect((0.5, 0.5), (0.5, 0.5), (0, -30), (620, 64))], markers)
    player = node("PlayerSphere", [rect((0, 0.5), (0, 0.5), (-40, -30), (72, 72)), image("ball")],
                  active=False)
    return progress_display("LevelProgressDisplayRaces", "RACE", [track, player], {
        "playerSphere": ref("PlayerSphere"),
        "opponentsParent": ref("Opponents"),
        "opponents": [ref("Opponents/Opponent%d" % i) for i in range(RACE_MARKERS)],
    })


def floating_label(type_name, text, size, tint, extra=None):
    fields = {"type": type_name, "label": ref("."), "outline": ref(".")}
    fields.update(extra or {})
    return {"format": 1, "root": node(type_name, [
        rect((0.5, 0.5), (0.5, 0.5), (0, 250), (1000, 240)),
        caption(text, size, tint),
        outline(size),
        fields,
    ])}


def life_strip():
    slots = []
    for i in range(LIFE_SLOTS):
        slots.append(node("Slot%d" % i, [
            rect((0.5, 0.5), (0.5, 0.5), (-240 + 120 * i, 0), (96, 96)),
            image("circle", colour(1, 1, 1, 0.25)),
        ], [node("X", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (70, 70)), image("cross", RED)])]))
    return {"format": 1, "root": node("InGameSpheres", [
        rect((0.5, 1), (0.5, 1), (0, -455), (620, 124)),
        image("pill", PANEL, taps=True),
        {"type": "Button", "transition": 0},
        {"type": "InGameSpheres", "autosizeHotspot": False,
         "slotsX": [ref("Slot%d/X" % i) for i in range(LIFE_SLOTS)]},
    ], slots)}


def shine_button(type_name, anchor, position, caption_text, tint, placement, icons, fields):
    """A shine button in the game's look: hit area, bobbing face, the stripe under its mask, the
    caption and the marks, a skip-ticket badge for the rewarded button beside it."""
    size = (300, 150)
    face = node("Face", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), size)], [
        node("Bg", [full(), image("panel", tint), {"type": "Mask"}], [
            node("Shine", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (75, 240)), image("white", SHINE)],
                 rotation=[0, 0, -20]),
        ]),
        node("Label", [rect((0.5, 0.5), (0.5, 0.5), (30, 0), (210, 140)),
                       caption(caption_text, 40), outline(40)]),
    ] + icons + [
        node("Ticket", [rect((1, 1), (1, 1), (-10, -10), (90, 60)), image("ticket", SKIP_TICKET),
                        {"type": "RewardedAdTicket", "ticketImage": ref("Face/Ticket")}],
             active=False),
    ])
    button = {"type": type_name, "autoMove": True, "moveVertical": True, "moveTarget": ref("Face"),
              "shine": ref("Face/Bg/Shine"), "bg": ref("Face/Bg"), "label": ref("Face/Label")}
    button.update(fields)
    return {"format": 1, "root": node(type_name, [
        rect(anchor, anchor, position, size),
        image("white", colour(1, 1, 1, 0), taps=True),
        {"type": "Button", "transition": 0, "targetGraphic": ref("Face/Bg")},
        button,
        {"type": "RewardedAdButton", "adPlacement": placement},
    ], [face])}


def mark(name, sprite, tint, active=True, position=(-95, 0), size=(70, 70), rotation=None):
    extra = {"rotation": rotation} if rotation else {}
    return node(name, [rect((0.5, 0.5), (0.5, 0.5), position, size), image(sprite, tint)],
                active=active, **extra)


def button_skip():
    icons = [
        mark("IconPlay", "play", colour(1, 1, 1)),
        node("IconFree", [rect((0.5, 0.5), (0.5, 0.5), (-95, 0), (110, 70)),
                          caption("FREE", 30, YELLOW), outline(30)], active=False),
        mark("IconFreeCard", "ticket", SKIP_TICKET, active=False, position=(-120, 60),
             size=(150, 100)),
    ]
    return shine_button("ButtonSkip", (1, 0), (-190, 230), "SKIP", ORANGE, SKIP_RV, icons, {
        "iconPlay": ref("Face/IconPlay"), "iconFree": ref("Face/IconFree"),
        "iconFreeCard": ref("Face/IconFreeCard")})


def button_restart():
    icons = [
        mark("IconPlay", "play", colour(1, 1, 1), active=False),
        node("IconFree", [rect((0.5, 0.5), (0.5, 0.5), (-95, 0), (110, 70)),
                          caption("FREE", 30, YELLOW), outline(30)]),
    ]
    return shine_button("ButtonRestartLevel", (0, 0), (190, 230), "TRY\nAGAIN", GREEN,
                        RESTART_LEVEL, icons,
                        {"iconPlay": ref("Face/IconPlay"), "iconFree": ref("Face/IconFree")})


def button_pause():
    """The round pause button in the top right corner, its icon two white bars."""
    bars = [node(side, [rect((0.5, 0.5), (0.5, 0.5), (x, 0), (18, 56)), plain_image("white")])
            for side, x in (("Left", -16), ("Right", 16))]
    return {"format": 1, "root": node("ButtonGamePause", [
        rect((1, 1), (1, 1), (-90, -90), (130, 130)),
        plain_image("circle", colour(0.09, 0.1, 0.2, 0.8), taps=True),
        {"type": "Button", "targetGraphic": ref("."), "transition": 1},
        {"type": "UIButton"},
    ], [node("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (70, 70))], bars)])}


def ingame_tickets():
    """The skip tickets held, top left: the ticket icon and the amount beside it."""
    return {"format": 1, "root": node("IngameTickets", [
        rect((0, 1), (0, 1), (40, -90), (300, 100), pivot=(0, 0.5)),
        {"type": "TicketsDisplay", "text": ref("Amount"), "icon": ref("Icon")},
    ], [
        node("Icon", [rect((0, 0.5), (0, 0.5), (50, 0), (90, 90)),
                      plain_image("ticket", SKIP_TICKET)]),
        node("Amount", [rect((0, 0.5), (0, 0.5), (110, 0), (190, 90), pivot=(0, 0.5)),
                        label("0", 56, alignment=3)]),
    ])}


def claim_button(name, text, tint, position, width=360):
    """A claim button placed directly under the popup's root (its references count from there)."""
    size = (width, 130)
    return node(name, [
        rect((0.5, 0.5), (0.5, 0.5), position, size),
        image("panel", tint, taps=True),
        {"type": "Button", "transition": 0, "targetGraphic": ref(name)},
        {"type": "UIButton"},
    ], [node("Label", [full(), caption(text, 44), outline(44)])])


def popup(type_name, title, body, buttons, fields):
    return {"format": 1, "root": node(type_name, [
        rect((0.5, 0.5), (0.5, 0.5), (0, 200), (560, 440)),
        fields,
    ], [
        node("Frame", [full(), image("panel", PANEL)]),
        text_node("Title", title, 56, (0, 150), (520, 80)),
    ] + body + buttons)}


def coin_pot():
    row = node("Row", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (400, 110)),
                       {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4,
                        "childForceExpandWidth": False, "childForceExpandHeight": False,
                        "childControlWidth": False, "childControlHeight": False}], [
        node("Coin", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (90, 90)),
                      image("coin", colour(1, 0.78, 0.16))]),
        node("Coins", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (260, 100)), caption("+0", 72),
                       outline(72), {"type": "ContentSizeFitter", "horizontalFit": 2}]),
    ])
    return popup("InGameCoinPotPopup", "COIN POT", [row],
                 [claim_button("ButtonClaim", "CLAIM", GREEN, (0, -140))],
                 {"type": "InGameCoinPotPopup", "coinsLabel": ref("Row/Coins"),
                  "buttonClaim": ref("ButtonClaim"), "buttonClaimLabel": ref("ButtonClaim/Label")})


def slot_machine():
    reels = node("Reels", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (400, 120))], [
        node("Reel%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (-130 + 130 * i, 0), (110, 110)),
                            image("panel_small", colour(1, 1, 1))], [
            node("Symbol", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)),
                            image(("coin", "star", "ticket")[i], (colour(1, 0.78, 0.16), YELLOW,
                                                                  SKIP_TICKET)[i])]),
        ]) for i in range(3)])
    return popup("InGameSlotMachinePopup", "SLOT MACHINE", [reels],
                 [claim_button("ButtonClaim", "PLAY", GREEN, (0, -140))],
                 {"type": "InGameSlotMachinePopup", "buttonClaim": ref("ButtonClaim"),
                  "buttonClaimLabel": ref("ButtonClaim/Label")})


def pick_cards():
    cards = node("Cards", [rect((0.5, 0.5), (0.5, 0.5), (0, 30), (400, 130))], [
        node("Card%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (-110 + 110 * i, 0), (90, 124)),
                            image("panel_small", colour(1, 1, 1))],
             rotation=[0, 0, (8, 0, -8)[i]]) for i in range(3)])
    return popup("InPickGameCardsPopup", "PICK A CARD", [cards], [
        claim_button("ButtonClaim", "CLAIM", ORANGE, (-135, -140), 250),
        claim_button("ButtonClaimFree", "FREE", GREEN, (135, -140), 250),
    ], {"type": "InPickGameCardsPopup", "buttonClaim": ref("ButtonClaim"),
        "buttonClaimLabel": ref("ButtonClaim/Label"), "buttonClaimFree": ref("ButtonClaimFree"),
        "buttonClaimFreeLabel": ref("ButtonClaimFree/Label")})


def mode_panel(type_name, icon_children, fields, fills):
    return {"format": 1, "root": node(type_name, [
        rect((0.5, 1), (0.5, 1), (0, -300), (660, 170)),
        fields,
    ], [
        node("Bg", [full(), image("panel", PANEL)]),
        node("ProgressBG", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 40)),
                            image("pill", BAR_BACKGROUND)]),
    ] + fills + icon_children)}


def banana():
    fills = [node("Progress", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 40)),
                               filled("white", YELLOW, 1.0)])]
    icon = [
        node("Icon", [rect((0, 0.5), (0, 0.5), (85, 0), (110, 110)), image("star", YELLOW)]),
        text_node("Count", "0", 64, (60, 30), (480, 80)),
    ]
    return mode_panel("InGameBanana", icon, {
        "type": "InGameBanana", "imageBg": ref("Bg"), "imageProgressBG": ref("ProgressBG"),
        "imageProgress": ref("Progress"), "icon": ref("Icon"), "labelCount": ref("Count")}, fills)


def countdown():
    fills = [
        node("Progress0", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 40)),
                           filled("white", ORANGE, 1.0)]),
        node("Progress1", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 14)),
                           filled("white", colour(1, 1, 1, 0.35), 1.0)]),
    ]
    icon = [
        node("Clock", [rect((0, 0.5), (0, 0.5), (85, 0), (110, 110)), image("clock")]),
        text_node("Time", "30", 64, (60, 30), (480, 80)),
    ]
    return mode_panel("InGameDisplayCountdown", icon, {
        "type": "InGameDisplayCountdown", "imageBg": ref("Bg"), "imageProgressBG": ref("ProgressBG"),
        "imageProgress0": ref("Progress0"), "imageProgress1": ref("Progress1"),
        "label": ref("Time")}, fills)


def airtime():
    # The check mark is a tick of two strokes grown by its mask graphic.
    check = {"type": "CheckmarkMask", "color": GREEN, "raycastTarget": False,
             "StartTL": {"x": -50, "y": 0}, "StartTR": {"x": -36, "y": 14},
             "StartBR": {"x": -36, "y": 14}, "StartBL": {"x": -50, "y": 0},
             "EndTL": {"x": -18, "y": -32}, "EndTR": {"x": -4, "y": -18},
             "EndBR": {"x": -4, "y": -18}, "EndBL": {"x": -18, "y": -32},
             "StartP1": {"x": -18, "y": -32}, "StartP2": {"x": -4, "y": -18},
             "StartP3": {"x": -4, "y": -18}, "StartP4": {"x": -18, "y": -32},
             "EndP1": {"x": 40, "y": 38}, "EndP2": {"x": 54, "y": 24},
             "EndP3": {"x": 54, "y": 24}, "EndP4": {"x": 40, "y": 38}}
    fills = [
        node("ProgressNew", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 40)),
                             filled("white", colour(1, 1, 1, 0.6))]),
        node("ProgressGood", [rect((0.5, 0.5), (0.5, 0.5), (60, -40), (480, 40)),
                              filled("white", GREEN)]),
    ]
    containers = [
        node("Icon", [rect((0, 0.5), (0, 0.5), (85, 0), (110, 110)), image("arrow_up")]),
        node("Title", [rect((0.5, 0.5), (0.5, 0.5), (60, 30), (480, 80))],
             [text_node("Caption", "AIRTIME", 56, (0, 0), (480, 80))]),
        node("InProgress", [rect((0.5, 0.5), (0.5, 0.5), (60, 30), (480, 80))],
             [text_node("Time", "+00<size=28%>.00</size>", 72, (0, 0), (480, 90))], active=False),
        node("Done", [rect((0.5, 0.5), (0.5, 0.5), (60, 30), (480, 80))], [
            text_node("Caption", "DONE!", 56, (30, 0), (400, 80), YELLOW),
            node("Check", [rect((0, 0.5), (0, 0.5), (50, 0), (120, 90)), check]),
        ], active=False),
    ]
    return mode_panel("InGameDisplayAirtime", containers, {
        "type": "InGameDisplayAirtime", "imageProgressGood": ref("ProgressGood"),
        "imageProgressNew": ref("ProgressNew"), "containerTitle": ref("Title"),
        "containerInProgress": ref("InProgress"), "containerDone": ref("Done"),
        "inProgressLabel": ref("InProgress/Time"), "checkmark": ref("Done/Check"),
        "maxAirtime": 3}, fills)


def vignette():
    return {"format": 1, "root": node("VignetteNotification", [
        full(),
        {"type": "VignetteNotification", "vignete": ref("Vignette")},
    ], [node("Vignette", [full(), image(None, colour(1, 0, 0, 0.85)) | {
        "sprite": {"resource": "UI/Vignette"}}], scale=[1.69, 1.69, 1])])}


def vignette_png(size=256):
    """White with an alpha that rises from clear in the middle to opaque at the corners."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx = (x + 0.5) / size * 2 - 1
            dy = (y + 0.5) / size * 2 - 1
            t = min(1.0, max(0.0, (math.hypot(dx, dy) - 0.45) / (1.2 - 0.45)))
            alpha = int(round(255 * t * t * (3 - 2 * t)))
            row += bytes((255, 255, 255, alpha))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


# (template name, document, registry field) in drawing order; the registry nests them in this
# order, so later ones draw over earlier ones.
def templates():
    return [
        ("VignetteNotification", vignette(), "vignetteNotification"),
        ("LevelProgressDisplay", progress_display("LevelProgressDisplay", "LEVEL 1"),
         "levelProgressDisplay"),
        ("LevelProgressDisplayPortals", progress_display("LevelProgressDisplayPortals", ""),
         "levelProgressDisplayPortals"),
        ("LevelProgressDisplayRaces", races_display(), "levelProgressDisplayRaces"),
        ("InGameBanana", banana(), "inGameBanana"),
        ("InGameDisplayCountdown", countdown(), "inGameDisplayCountdown"),
        ("InGameDisplayAirtime", airtime(), "inGameDisplayAirtime"),
        ("InGameSpheres", life_strip(), "buttonGameSpheres"),
        ("ButtonSkip", button_skip(), "buttonSkip"),
        ("ButtonRestartLevel", button_restart(), "buttonRestartLevel"),
        ("ButtonGamePause", button_pause(), "buttonGamePause"),
        ("IngameTickets", ingame_tickets(), "ingameTickets"),
        ("InGameCoinPotPopup", coin_pot(), "coinPotPopup"),
        ("InGameSlotMachinePopup", slot_machine(), "slotMachinePopup"),
        ("InPickGameCardsPopup", pick_cards(), "pickGameCardsPopup"),
        ("InGameNotificationLabel",
         floating_label("InGameNotificationLabel", "GO!", 120, colour(1, 1, 1)),
         "inGameNotificationLabel"),
        ("InGameWarningLabel",
         floating_label("InGameWarningLabel", "NO INTERNET\nCONNECTION", 80, RED),
         "inGameWarningLabel"),
    ]


def main():
    for name, document, _ in templates():
        write(C + "/" + FOLDER + name + ".object.json", document)
    with open(C + "/UI/Vignette.png", "wb") as f:
        f.write(vignette_png())


if __name__ == "__main__":
    main()
