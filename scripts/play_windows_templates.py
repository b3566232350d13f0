#!/usr/bin/env python3
"""Writes the templates of the duel and race displays, the in-game windows and the hints.

  Prefabs/UI/ScreenPVPStart, ScreenPVPIngame, GameStartCountdown, ScreenPause, ScreenNoSpheres,
  ScreenRevive, ScreenSkipForwardHelp, ScreenGameplayHelp and ScreenGarageHelp, each nested in the
  registry's canvas by scripts/ui_registry_template.py (its NESTED table).

Layouts are for the 1080x1920 portrait reference, in the look of src/ui/UIStyle.h: white bold
captions with the dark outline, rounded panels and pills of the interface atlas, every tap area at
least 120 units. Run from anywhere:
    scripts/play_windows_templates.py [repository root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template_parts import colour, full, image, label, node, rect, ref, write, DEFAULT, DISABLED, EMPHASIS, OUTLINE, PRIMARY  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

# UIStyle's palette.
PANEL = colour(0.13, 0.15, 0.27, 0.96)
BLUE = colour(0.208, 0.714, 0.949)
TITLE, BUTTON, BODY, SMALL = 64, 44, 40, 32
# Window kinds (src/foundation/WindowType.h).
DIALOG, SCREEN = 1, 4
# Image types and fill methods.
FILLED, HORIZONTAL = 3, 0


def centred(position=(0, 0), size=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), position, size)


def caption(name, text, size, position=(0, 0), box=(900, 120), tint=colour(1, 1, 1), extra=(), **more):
    """A caption readable over anything: white (or tinted) bold with the dark outline."""
    shown = dict(label(text, size), color=tint)
    d = max(1.0, size / 16.0)
    return node(name, [centred(position, box), shown,
                       {"type": "Outline", "effectColor": OUTLINE, "effectDistance": {"x": d, "y": -d}},
                       *extra], **more)


def button(name, path, text, position, size, tint, kind="UIButton", extra=None, children=(), **more):
    """A pill button with its caption as child "Label"; `path` is the button's path from the
    template root, for its references."""
    own = {"type": kind}
    own.update(extra or {})
    parts = [centred(position, size), dict(image("pill", tint, taps=True), imageType=1),
             {"type": "Button", "targetGraphic": ref(path)}, own]
    kids = list(children)
    if text is not None:
        kids.append(caption("Label", text, BUTTON, box=(size[0] - 40, size[1])))
    return node(name, parts, kids, **more)


def panel(size, position=(0, 0), tint=PANEL):
    return node("Panel", [centred(position, size), dict(image("panel", tint, taps=True), imageType=1)])


def window(name, kind, fields, children, window_type=DIALOG):
    """A registered window over the whole canvas that scales in and fades."""
    own = {"type": kind, "windowType": window_type, "registeredWindow": True}
    own.update(fields)
    return {"format": 1, "root": node(name, [full(), own, {"type": "UISHTScaleWithAlpha"}], children)}


def pause():
    b = "Panel/"
    children = [
        node("Panel", [centred((0, 0), (820, 940)), dict(image("panel", PANEL, taps=True), imageType=1)], [
            caption("Title", "PAUSED", TITLE + 16, (0, 350)),
            button("ButtonResume", b + "ButtonResume", "CONTINUE", (0, 170), (600, 160), PRIMARY),
            button("ButtonQuit", b + "ButtonQuit", "EXIT", (0, -5), (600, 140), DEFAULT),
            # Play never offers the restart, so it sits last where its absence leaves no gap.
            button("ButtonRestart", b + "ButtonRestart", "RESTART LEVEL", (0, -355), (600, 140), DEFAULT),
            button("ButtonMusic", b + "ButtonMusic", None, (-120, -180), (150, 150), BLUE, "UIButtonToggle",
                   {"image": ref(b + "ButtonMusic/Icon"), "spriteOn": {"resource": "Atlas/note"},
                    "spriteOff": {"resource": "Atlas/cross"}},
                   [node("Icon", [centred((0, 0), (90, 90)), image("note")])]),
            button("ButtonSound", b + "ButtonSound", None, (120, -180), (150, 150), BLUE, "UIButtonToggle",
                   {"image": ref(b + "ButtonSound/Icon"), "spriteOn": {"resource": "Atlas/speaker"},
                    "spriteOff": {"resource": "Atlas/cross"}},
                   [node("Icon", [centred((0, 0), (90, 90)), image("speaker")])]),
        ]),
    ]
    return window("ScreenPause", "ScreenPause", {
        "buttonResume": ref(b + "ButtonResume"), "buttonResumeLabel": ref(b + "ButtonResume/Label"),
        "buttonQuit": ref(b + "ButtonQuit"), "buttonQuitLabel": ref(b + "ButtonQuit/Label"),
        "buttonRestart": ref(b + "ButtonRestart"), "buttonRestartLabel": ref(b + "ButtonRestart/Label"),
        "buttonMusic": ref(b + "ButtonMusic"), "buttonSound": ref(b + "ButtonSound"),
    }, children)


def no_spheres():
    b = "Panel/"
    restart = button("ButtonRestart", b + "ButtonRestart", "RESTART LEVEL", (0, -420), (520, 130), DEFAULT)
    restart["components"].append({"type": "UISHTAlpha", "showDuration": 0.3})
    children = [
        node("Panel", [centred((0, 0), (860, 1200)), dict(image("panel", PANEL, taps=True), imageType=1)], [
            caption("NoBalls", "YOU\nHAVE\nNO BALLS!", 88, (0, 360), (800, 330)),
            node("Ball", [centred((0, 80), (200, 200)), image("ball", BLUE)], [
                node("Cross", [centred((70, -70), (110, 110)), image("cross", colour(1, 0, 0))]),
            ]),
            caption("Continue", "CONTINUE?", TITLE, (0, -90)),
            button("ButtonRefill", b + "ButtonRefill", "REFILL NOW!", (0, -250), (640, 170), PRIMARY),
            restart,
        ]),
    ]
    return window("ScreenNoSpheres", "ScreenNoSpheres", {
        "noBallsLabel": ref(b + "NoBalls"), "continueLabel": ref(b + "Continue"),
        "buttonRefill": ref(b + "ButtonRefill"), "buttonRefillLabel": ref(b + "ButtonRefill/Label"),
        "buttonRestart": ref(b + "ButtonRestart"), "buttonRestartLabel": ref(b + "ButtonRestart/Label"),
    }, children)


def revive():
    b = "Panel/"
    fill = node("Fill", [full(), dict(image("pill", PRIMARY), imageType=FILLED, fillMethod=HORIZONTAL,
                                      fillOrigin=0, fillAmount=1)])
    children = [
        node("Panel", [centred((0, 0), (820, 900)), dict(image("panel", PANEL, taps=True), imageType=1)], [
            node("Heart", [centred((0, 250), (260, 260)), image("heart", colour(1, 0.25, 0.3))]),
            button("ButtonRevive", b + "ButtonRevive", "REVIVE", (0, 0), (620, 180), DISABLED,
                   children=[fill]),
            button("ButtonContinue", b + "ButtonContinue", "SKIP", (0, -240), (420, 130), DEFAULT),
        ]),
    ]
    return window("ScreenRevive", "ScreenRevive", {
        "buttonRevive": ref(b + "ButtonRevive"), "buttonReviveFill": ref(b + "ButtonRevive/Fill"),
        "buttonReviveFillColorEnabled": PRIMARY, "buttonReviveFillColorDisabled": DISABLED,
        "buttonReviveLabel": ref(b + "ButtonRevive/Label"),
        "buttonContinue": ref(b + "ButtonContinue"), "buttonContinueLabel": ref(b + "ButtonContinue/Label"),
    }, children)


def help_pages(name, kind, label_field, text, pages):
    """A hint over the play view: its caption and pages of pointers, one shown at a time."""
    nodes = [node("Page%d" % i, [full()], page) for i, page in enumerate(pages)]
    root = node(name, [full(), {"type": kind, label_field: ref("Label"),
                                "helpScreens": [ref("Page%d" % i) for i in range(len(pages))]},
                       {"type": "UISHTAlpha", "showDuration": 0.3}], [
        caption("Label", text, TITLE, (0, 250), (1000, 200)),
        *nodes,
    ])
    return {"format": 1, "root": root}


def pointer(position, angle_sprite, hand_at):
    """An arrow towards a button and the hand that taps it."""
    return [node("Arrow", [centred(position, (160, 160)), image(angle_sprite, EMPHASIS)]),
            node("Hand", [centred(hand_at, (180, 180)), image("hand")])]


def skip_forward_help():
    # The skip button sits at the lower right of the play view; the second page points at the
    # try-again button beside it.
    return help_pages("ScreenSkipForwardHelp", "ScreenSkipForwardHelp", "labelLetsSkipForward",
                      "LET'S SKIP FORWARD!",
                      [pointer((340, -480), "arrow_down", (400, -640)),
                       pointer((-340, -480), "arrow_down", (-280, -640))])


def garage_help():
    # The balls button sits at the lower left of the home screen, the shop at the lower right.
    return help_pages("ScreenGarageHelp", "ScreenGarageHelp", "labelLetsChangeTheBall",
                      "LET'S CHANGE\nTHE BALL!",
                      [pointer((-360, -520), "arrow_down", (-300, -680)),
                       pointer((360, -520), "arrow_down", (420, -680))])


def gameplay_help():
    # The trail is a world-space strip: on the camera canvas (100 units in front of a 60 degree
    # camera) a canvas unit is about 0.06 world units, so 4 is about the hand's finger width.
    hand = node("Hand", [centred((-300, 0), (200, 200)), image("hand"),
                         {"type": "TrailRenderer", "materials": [{"resource": "Prefabs/UI/Materials/HandTrail"}],
                          "time": 0.3, "minVertexDistance": 0.3, "startWidth": 4, "endWidth": 0,
                          "startColor": colour(1, 1, 1, 0.5), "endColor": colour(1, 1, 1, 0)}])
    root = node("ScreenGameplayHelp", [
        full(),
        {"type": "ScreenGameplayHelp", "handContainer": ref("HandContainer"),
         "hand": ref("HandContainer/Hand"), "handImage": ref("HandContainer/Hand"),
         "handTrail": ref("HandContainer/Hand"),
         "label": ref("Label"), "rotate": False},
    ], [
        node("HandContainer", [centred((0, -360), (700, 220))], [
            node("Track", [centred((0, 0), (640, 24)), dict(image("pill", colour(1, 1, 1, 0.35)), imageType=1)]),
            hand,
        ]),
        caption("Label", "SWIPE, SWIPE, SWIPE!", TITLE, (0, -120), (1000, 140)),
    ])
    return {"format": 1, "root": root}


def pvp_start():
    root_fields = {
        "buttonPlay": ref("ButtonPlay"), "buttonQuit": ref("ButtonQuit"),
        "player1Label": ref("Players/Player1Button/Player1Label"),
        "player1Input": ref("Players/Player1Input"),
        "player1Button": ref("Players/Player1Button"),
        "player2Label": ref("Players/Player2/Player2Label"),
        "player2Loading": ref("Players/Player2/Player2Label"),
        "detailsLoading": ref("Details/DetailsLoading"), "detailsMatch": ref("Details/DetailsMatch"),
        "notEnoughCoins": ref("Details/NotEnoughCoins"),
        "priceRewardLabel": ref("Details/DetailsMatch/Reward"),
        "priceEntryLabel": ref("Details/DetailsMatch/Entry"),
        "priceEntryIcon": ref("Details/DetailsMatch/EntryIcon"),
        "labelFindingOpponentLoading": ref("Details/DetailsLoading/FindingDots"),
        "labelFindingOpponent": ref("Details/DetailsLoading/FindingOpponent"),
        "labelOpponentReady": ref("Details/DetailsMatch/OpponentReady"),
    }
    name_input = node("Player1Input", [
        centred((0, 330), (640, 150)), dict(image("pill", colour(1, 1, 1)), imageType=1, raycastTarget=True),
        {"type": "InputField", "textComponent": ref("Players/Player1Input/Text"), "characterLimit": 15,
         "caret": ref("Players/Player1Input/Caret")},
    ], [
        node("Text", [centred((0, 0), (600, 120)), dict(label("", BUTTON + 8), color=OUTLINE)]),
        node("Caret", [centred((0, 0), (6, 70)), image("white", OUTLINE)]),
    ], active=False)
    players = node("Players", [full()], [
        caption("Title", "GOAL BALL", TITLE + 24, (0, 640), (1000, 160), EMPHASIS),
        node("Player1Ball", [centred((0, 500), (150, 150)), image("ball", BLUE)]),
        button("Player1Button", "Players/Player1Button", None, (0, 330), (640, 150), BLUE,
               children=[caption("Player1Label", "PLAYER", BUTTON + 8, box=(600, 130))]),
        name_input,
        caption("Versus", "VS", TITLE + 32, (0, 150), (300, 150), EMPHASIS),
        node("Player2", [centred((0, -20), (640, 150)), dict(image("pill", DEFAULT), imageType=1)], [
            caption("Player2Label", "", BUTTON + 8, box=(600, 130),
                    extra=[{"type": "LoadingDotsText", "interval": 0.3}]),
        ]),
        node("Player2Ball", [centred((0, -190), (150, 150)), image("ball", DEFAULT)]),
    ])
    details = node("Details", [full()], [
        node("DetailsLoading", [centred((0, -420), (900, 260))], [
            # The dots caption carries the text; the plain caption is kept for layouts that want it.
            caption("FindingOpponent", "FINDING OPPONENT", BODY, active=False),
            caption("FindingDots", "FINDING OPPONENT\n ", TITLE, box=(900, 220),
                    extra=[{"type": "LoadingDotsText", "interval": 0.3, "prefix": "FINDING OPPONENT\n "}]),
        ]),
        node("DetailsMatch", [centred((0, -420), (900, 300))], [
            caption("OpponentReady", "OPPONENT READY!", TITLE, (0, 80), tint=EMPHASIS),
            node("EntryIcon", [centred((-250, -60), (70, 70)), image("coin", colour(1, 0.78, 0.16))]),
            caption("Entry", "FREE ENTRY", BODY, (-60, -60), (380, 90)),
            caption("Reward", "WIN 300", BODY, (250, -60), (300, 90), EMPHASIS),
        ], active=False),
        caption("NotEnoughCoins", "NOT ENOUGH COINS", BODY, (0, -620), tint=colour(1, 0, 0), active=False),
    ])
    root = node("ScreenPVPStart", [
        full(), dict({"type": "ScreenPVPStart", "windowType": SCREEN, "registeredWindow": True}, **root_fields),
        {"type": "UISHTAlpha", "showDuration": 0.25},
    ], [
        node("Background", [full(), image("white", colour(0.09, 0.1, 0.2, 0.97), taps=True)]),
        players,
        details,
        button("ButtonPlay", "ButtonPlay", "PLAY", (0, -720), (560, 170), PRIMARY),
        button("ButtonQuit", "ButtonQuit", None, (-420, 820), (140, 140), DEFAULT,
               children=[node("Icon", [centred((0, 0), (80, 80)), image("cross")])]),
    ])
    return {"format": 1, "root": root}


def pvp_ingame():
    bar = "Bar/"
    root = node("ScreenPVPIngame", [
        rect((0, 1), (1, 1), (0, -200), (0, 240), (0.5, 1)),
        {"type": "ScreenPVPIngame",
         "player1Label": ref(bar + "Player1Label"), "player2Label": ref(bar + "Player2Label"),
         "player1Win": ref(bar + "Player1Win"), "player2Win": ref(bar + "Player2Win"),
         "player1Score": ref(bar + "Player1Score"), "player2Score": ref(bar + "Player2Score"),
         "infoLabel": ref("InfoLabel")},
    ], [
        node("Bar", [centred((0, -100), (1000, 200)), dict(image("panel", colour(0.09, 0.1, 0.2, 0.7)), imageType=1)], [
            caption("Player1Label", "PLAYER", BODY, (-330, 45), (320, 80)),
            caption("Player2Label", "OPPONENT", BODY, (330, 45), (320, 80)),
            caption("Player1Score", "0", TITLE + 40, (-110, 0), (160, 160), BLUE),
            caption("Dash", "-", TITLE + 40, (0, 0), (80, 160)),
            caption("Player2Score", "0", TITLE + 40, (110, 0), (160, 160), DEFAULT),
            caption("Player1Win", "WIN!", BODY, (-330, -45), (320, 80), EMPHASIS, active=False),
            caption("Player2Win", "WIN!", BODY, (330, -45), (320, 80), EMPHASIS, active=False),
        ]),
        caption("InfoLabel", "PLAYER SCORED!", TITLE + 32, (0, -700), (1040, 200), EMPHASIS, active=False),
    ])
    return {"format": 1, "root": root}


def game_start_countdown():
    # Anchored in the middle: the countdown moves itself from 250 to 400 units above it.
    root = caption("GameStartCountdown", "3", 220, (0, 250), (700, 320),
                   extra=[{"type": "GameStartCountdown"}])
    return {"format": 1, "root": root}


TEMPLATES = {
    "ScreenPVPStart": pvp_start,
    "ScreenPVPIngame": pvp_ingame,
    "GameStartCountdown": game_start_countdown,
    "ScreenPause": pause,
    "ScreenNoSpheres": no_spheres,
    "ScreenRevive": revive,
    "ScreenSkipForwardHelp": skip_forward_help,
    "ScreenGameplayHelp": gameplay_help,
    "ScreenGarageHelp": garage_help,
}


def main():
    for name, make in TEMPLATES.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", make())
    # Drawn with its vertex colours, so the trail fades along its length.
    write(C + "/Prefabs/UI/Materials/HandTrail.material.json", {"shader": "Particles/Alpha Blended"})


if __name__ == "__main__":
    main()
