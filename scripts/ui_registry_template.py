#!/usr/bin/env python3
"""Writes the interface registry's template and the 3D skip ticket's assets.

  Prefabs/UI (the registry's root: the interface cameras, the main canvas, the event system, the
  shared layers, the top counters, the window manager and the 3D ticket), the ticket's materials
  under Prefabs/UI/Materials/ and its animator under Prefabs/UI/Anim/. The widgets and effects
  made elsewhere are nested as instances of their own templates under Prefabs/UI/ (NESTED below);
  screens are nested the same way where they are built.

The main canvas is laid out for a 1080x1920 portrait screen and matches the height, so a
landscape window shows the whole layout (backgrounds stretch). Run from anywhere:
    scripts/ui_registry_template.py [repository root]
"""
import os
import sys

from ui_template_parts import UI, UI3D, colour, find, full, image, label, node, rect, ref, vec2, write
from hud_templates import FOLDER as HUD_FOLDER, LIFE_SLOTS, templates as hud_templates
from bonus_boxes_templates import bonus_boxes

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

# Camera clear flags: 2 clears depth only, so each interface camera draws over the one before.
CLEAR_DEPTH = 2

# Widgets and effects of their own templates, in drawing order: (parent path in this template,
# template, registry field or None, the sibling it goes before or None for the end, overrides).
# The streams fly over the windows and under the lock, loading and black layers.
# Hidden by the settling pass until a state shows it.
SETTLE = {"components": [{"type": "WaitOneFrameAndDeactivate"}]}
# A nested element that hides itself on its first frame, so the interface starts with nothing shown.
SETTLES = {"components": [{"type": "WaitOneFrameAndDeactivate"}]}
NESTED = [
    ("Canvas/TopCounters/Keys", "Prefabs/UI/DisplayKeys", "displayKeys", None,
     {"components": [{"type": "WaitOneFrameAndDeactivate"}]}),
    ("Canvas", "Prefabs/UI/CoinParticlesBig", "coinParticlesBig", "LockScreenImage", {}),
    ("Canvas", "Prefabs/UI/TicketParticlesBig", "ticketParticlesBig", "LockScreenImage", {}),
    ("Canvas", "Prefabs/UI/CoinParticlesSmall", "coinParticlesSmall", "LockScreenImage", {}),
    ("Canvas", "Prefabs/UI/RVTicketParticlesSmall", "rvTicketParticlesSmall", "LockScreenImage", {}),
    ("Canvas", "Prefabs/UI/ConfettiParticles", "confettiParticles", "LockScreenImage", {}),
    ("", "Prefabs/UI/LUTGlassesFX", "lutGlassesFX", None, {}),
    ("", "Prefabs/UI/InterfaceSprites", None, None, {}),
    # Race and duel HUD, in-game windows and hints (scripts/play_windows_templates.py): the
    # displays under the windows' underlay, the windows above it.
    ("Canvas", "Prefabs/UI/ScreenPVPIngame", "screenPVPIngame", "Underlay", SETTLE),
    ("Canvas", "Prefabs/UI/GameStartCountdown", "gameStartCountdown", "Underlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenGameplayHelp", "screenGameplayHelp", "Underlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenSkipForwardHelp", "screenSkipForwardHelp", "Underlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenGarageHelp", "screenGarageHelp", "Underlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenPVPStart", "screenPVPStart", "Overlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenPause", "screenPause", "Overlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenNoSpheres", "screenNoSpheres", "Overlay", SETTLE),
    ("Canvas", "Prefabs/UI/ScreenRevive", "screenRevive", "Overlay", SETTLE),
    # Balls collection, offer, notice and lock windows (scripts/ui_collection_templates.py): the
    # garage under the top counters, the windows on the window layer, the lock last of them.
    ("Canvas", "Prefabs/UI/ScreenBallsCollection", "screenBallsCollection", "TopCounters", {}),
    ("Canvas", "Prefabs/UI/ScreenBallsProgression", "screenBallsProgression", "TopCounters", {}),
    ("Canvas", "Prefabs/UI/ScreenRVTicketOffer", "screenRVTicketOffer", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenRVTicketFree", "screenRVTicketFree", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenNoTickets", "screenNoTickets", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenNoInternet", "screenNoInternet", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenOEConsent", "screenOEConsent", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenOEReward", "screenOEReward", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenNoInternetLock", "screenNoInternetLock", "Overlay", {}),
    # Home, worlds and menu windows (scripts/ui_menu_screens.py): the full screens under the top
    # counters, the windows above them and below the tap catcher.
    ("Canvas", "Prefabs/UI/ScreenHome", "screenHome", "TopCounters", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenWorlds", "screenWorlds", "TopCounters", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenGoToRaces", "screenGoToRaces", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenEnvironmentTry", "screenEnvironmentTry", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenSettings", "screenSettings", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenPlayerName", "screenPlayerName", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenRateUs", "screenRateUs", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenSocialsJoin", "screenSocialsJoin", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenShop", "screenShop", "Overlay", SETTLES),
    # Finish screens and the mission and duel results (scripts/ui_finish_screens.py): windows
    # above the menu's; the one finish layout serves four fields under names of their own.
    ("Canvas", "Prefabs/UI/ScreenFinish", "screenFinishNormal", "Overlay", {"name": "ScreenFinishNormal"}),
    ("Canvas", "Prefabs/UI/ScreenFinish", "screenFinishBonus", "Overlay", {"name": "ScreenFinishBonus"}),
    ("Canvas", "Prefabs/UI/ScreenFinish", "screenFinishSBL", "Overlay", {"name": "ScreenFinishSBL"}),
    ("Canvas", "Prefabs/UI/ScreenFinish", "screenFinishChallengeLevel", "Overlay",
     {"name": "ScreenFinishChallengeLevel"}),
    ("Canvas", "Prefabs/UI/ScreenFinishBanana", "screenFinishBananaLevel", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenFinishPortals", "screenFinishPortalRunLevel", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenFinishRace", "screenFinishRaceLevel", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenFinishMission", "screenFinishMission", "Overlay", {}),
    ("Canvas", "Prefabs/UI/ScreenFinishPVP", "screenFinishPVP", "Overlay", {}),
    # Tournament start windows (scripts/ui_leaderboard_screens.py): menu windows.
    ("Canvas", "Prefabs/UI/ScreenStartRaces", "screenStartRaces", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenStartRacesLeaderboard", "screenStartRacesLeaderboard", "Overlay", SETTLES),
    # Tournament finish leaderboard and winners (scripts/ui_race_finish_screens.py): windows.
    ("Canvas", "Prefabs/UI/ScreenFinishRacesLeaderboard", "screenFinishRacesLeaderboard", "Overlay", SETTLES),
    ("Canvas", "Prefabs/UI/ScreenFinishRacesStarsWinner", "screenFinishRacesStarsWinner", "Overlay", SETTLES),
]
# Registry fields that point inside a nested template: (field, path in this template).
NESTED_FIELDS = [
    # Home, worlds and menu windows.
    ("buttonStart", "Canvas/ScreenHome/StartArea"),
    ("levelsGroupDisplay", "Canvas/ScreenHome/LevelsGroup"),
    ("buttonRewardedCoins", "Canvas/ScreenHome/ButtonRewardedCoins"),
    ("buttonRewardedCoinsLabel", "Canvas/ScreenHome/ButtonRewardedCoins/Label"),
    ("buttonRewardedRVTickets", "Canvas/ScreenHome/ButtonRewardedRVTickets"),
    ("buttonRewardedRVTicketsLabel", "Canvas/ScreenHome/ButtonRewardedRVTickets/Label"),
]
# The counters' icons: coin gold and the skip ticket's blue (the 3D ticket's colour too).
COIN = {"r": 1.0, "g": 0.78, "b": 0.16, "a": 1.0}
SKIP_TICKET = {"r": 0.208, "g": 0.714, "b": 0.949, "a": 1.0}
# Where the key stars sit among the top counters.
KEYS_POSITION = (720, -90)

# In-game HUD (scripts/hud_templates.py): each display its own template, under the windows and
# over the 3D view, hidden on its first frame.
NESTED += [("Canvas", HUD_FOLDER + name, field, "Underlay",
            {"components": [{"type": "WaitOneFrameAndDeactivate"}]})
           for name, _, field in hud_templates()]


def counter(name, icon, tint, ticket, x):
    """A top counter from x units in: the icon first (the ticket flies from the first child), then
    the amount."""
    return node(name, [
        rect((0, 1), (0, 1), (x, -90), (300, 100), (0, 0.5)),
        {"type": "CoinsDisplay", "text": ref("Canvas/TopCounters/" + name + "/Amount"),
         "isTicket": ticket},
        {"type": "WaitOneFrameAndDeactivate"},
    ], [
        node("Icon", [rect((0, 0.5), (0, 0.5), (50, 0), (90, 90)), image(icon, tint)]),
        node("Amount", [rect((0, 0.5), (0, 0.5), (110, 0), (190, 90), (0, 0.5)),
                        label("0", 56, alignment=3)]),
    ])


def tap_catcher(name, tint):
    # A full-screen button without a press tint: it takes every tap and dims evenly.
    return node(name, [full(), image("white", tint, taps=True),
                       {"type": "Button", "transition": 0}, {"type": "Overlay"}], active=False)


def canvas():
    counters = node("TopCounters", [rect((0, 1), (1, 1), (0, 0), (0, 180), (0.5, 1))], [
        counter("DisplayCoins", "coin", COIN, False, 40),
        counter("DisplayRVTickets", "ticket", SKIP_TICKET, True, 380),
        # The key stars' own template sits centred in this place.
        node("Keys", [rect((0, 1), (0, 1), KEYS_POSITION, (300, 100))]),
    ])
    dots = node("LoadingDots", [rect((0.5, 0.5), (0.5, 0.5), (0, -160), (200, 40)),
                                {"type": "LoadingDots", "sizeOff": 28, "sizeOn": 34,
                                 "interval": 0.4, "allOff": True}], [
        node("Dot%d" % i, [rect((0.5, 0.5), (0.5, 0.5), (-60 + 60 * i, 0), (28, 28)),
                           image("circle", colour(1, 1, 1))]) for i in range(3)
    ], active=False)
    children = [
        counters,
        tap_catcher("Underlay", colour(0, 0, 0, 0.6)),
        node("WindowManager", [full(), {"type": "UIWindowManager", "underlay": ref("Canvas/Underlay")}]),
        tap_catcher("Overlay", colour(0, 0, 0, 0)),
        node("LockScreenImage", [full(), image("white", colour(0, 0, 0, 0.5), taps=True)], active=False),
        dots,
        node("BlackScreen", [full(), image("white", colour(0, 0, 0, 1), taps=True),
                             {"type": "BlackScreen"}]),
        node("LoadingText", [rect((0.5, 0.5), (0.5, 0.5), (0, -60), (900, 100)),
                             label("LOADING", 64),
                             {"type": "LoadingDotsText", "prefix": "LOADING", "interval": 0.3}],
             active=False),
    ]
    return node("Canvas", [
        full(),
        {"type": "Canvas", "renderMode": 1, "worldCamera": ref("UIMainCamera"), "planeDistance": 100,
         "sortingOrder": 0},
        {"type": "CanvasScaler", "referenceResolution": vec2(1080, 1920), "matchWidthOrHeight": 1},
        {"type": "GraphicRaycaster"},
    ], children)


def cube(name, position, scale, material):
    return node(name, [
        {"type": "MeshFilter", "mesh": {"resource": "Meshes/Cube"}},
        {"type": "MeshRenderer", "materials": [{"resource": "Prefabs/UI/Materials/" + material}],
         "castShadows": False, "receiveShadows": False},
    ], layer=UI3D, position=list(position), scale=list(scale))


# The ticket: two halves side by side with the perforated stub between them; the stub tears
# away and the halves spring apart when "snap" is set.
HALF_X = 1.35
HALF = (2.5, 3.0, 0.2)
STUB = (0.2, 2.8, 0.24)


def ticket_ani():
    ticket = node("Ticket", [
        {"type": "Animator", "controller": {"resource": "Prefabs/UI/Anim/RVTicket"}},
    ], [
        cube("TicketL", (-HALF_X, 0, 0), HALF, "RVTicket"),
        cube("TicketR", (HALF_X, 0, 0), HALF, "RVTicket"),
        cube("TicketSnap", (0, 0, 0), STUB, "RVTicketSnap"),
    ], layer=UI3D)
    camera = node("RVTicketCamera", [
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 50,
         "depth": 30, "cullingMask": 1 << UI3D, "clearFlags": CLEAR_DEPTH},
    ], layer=UI3D, position=[0, 0, -10])
    return node("RVTicketAni", [
        {"type": "RewardedAdTicketAni", "theCamera": ref("RVTicketAni/RVTicketCamera"),
         "animator": ref("RVTicketAni/Ticket"), "ticket": ref("RVTicketAni/Ticket"),
         "ticketL": ref("RVTicketAni/Ticket/TicketL"), "ticketR": ref("RVTicketAni/Ticket/TicketR"),
         "ticketSnap": ref("RVTicketAni/Ticket/TicketSnap")},
    ], [camera, ticket], layer=UI3D, active=False)


def registry():
    fields = {
        "uiMainCamera": ref("UIMainCamera"),
        "uiOnTopCamera": ref("UIOnTopCamera"),
        "canvasMain": ref("Canvas"),
        "canvasMainRT": ref("Canvas"),
        "eventSystem": ref("EventSystem"),
        "blackScreen": ref("Canvas/BlackScreen"),
        "loadingText": ref("Canvas/LoadingText"),
        "loadingDots": ref("Canvas/LoadingDots"),
        "lockScreenImage": ref("Canvas/LockScreenImage"),
        "overlay": ref("Canvas/Overlay"),
        "displayCoins": ref("Canvas/TopCounters/DisplayCoins"),
        "displayRVTickets": ref("Canvas/TopCounters/DisplayRVTickets"),
        "rewardedAdTicketAni": ref("RVTicketAni"),
        "miniGameBonusBoxes": ref("MiniGameBonusBoxes"),
        # In-game HUD: the life balls' anchors are the strip's slots.
        "inGameSphereSlots": [ref("Canvas/InGameSpheres/Slot%d" % i) for i in range(LIFE_SLOTS)],
    }
    root = node("UI", [dict({"type": "UI"}, **fields)], [
        node("UIMainCamera", [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000,
             "depth": 10, "cullingMask": 1 << UI, "clearFlags": CLEAR_DEPTH},
        ]),
        node("UIOnTopCamera", [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 1000,
             "depth": 20, "cullingMask": 1 << UI3D, "clearFlags": CLEAR_DEPTH},
        ], layer=UI3D, position=[0, 2000, 0]),
        node("EventSystem", [{"type": "EventSystem"}]),
        canvas(),
        bonus_boxes(),
        ticket_ani(),
    ])
    # The ticket sits far from the interface cameras' views; its own camera frames it.
    root["children"][-1]["position"] = [0, 3000, 0]
    root["children"][0]["position"] = [0, 1000, 0]
    for parent, template, field, before, overrides in NESTED:
        holder = find(root, parent)
        # A template nested more than once takes its name from the overrides.
        name = overrides.get("name", template.rsplit("/", 1)[-1])
        instance = dict({"name": name, "template": template}, **overrides)
        children = holder.setdefault("children", [])
        at = next((i for i, c in enumerate(children) if c["name"] == before), len(children))
        children.insert(at, instance)
        if field:
            root["components"][0][field] = ref(parent + "/" + name if parent else name)
    for field, path in NESTED_FIELDS:
        root["components"][0][field] = ref(path)
    return {"format": 1, "root": root}


def clip(name, length, bindings):
    return {"name": name, "length": length, "loop": False, "bindings": [
        {"path": path, "property": prop, "curve": {"keys": [{"time": t, "value": v} for t, v in keys]}}
        for path, prop, keys in bindings]}


def ticket_clips():
    whole = clip("RVTicketWhole", 0.01, [
        ("TicketL", "localPosition.x", [(0, -HALF_X)]),
        ("TicketR", "localPosition.x", [(0, HALF_X)]),
        ("TicketL", "localEulerAngles.z", [(0, 0)]),
        ("TicketR", "localEulerAngles.z", [(0, 0)]),
        ("TicketSnap", "localScale.y", [(0, STUB[1])]),
    ])
    snapped = clip("RVTicketSnapped", 0.3, [
        ("TicketL", "localPosition.x", [(0, -HALF_X), (0.3, -HALF_X - 1.2)]),
        ("TicketR", "localPosition.x", [(0, HALF_X), (0.3, HALF_X + 1.2)]),
        ("TicketL", "localEulerAngles.z", [(0, 0), (0.3, 18)]),
        ("TicketR", "localEulerAngles.z", [(0, 0), (0.3, -18)]),
        ("TicketSnap", "localScale.y", [(0, STUB[1]), (0.15, 0)]),
    ])
    controller = {
        "parameters": [{"name": "snap", "type": 0}],
        "states": [
            {"name": "Whole", "clip": {"resource": "Prefabs/UI/Anim/RVTicketWhole"}},
            {"name": "Snapped", "clip": {"resource": "Prefabs/UI/Anim/RVTicketSnapped"}},
        ],
        "transitions": [
            {"from": "Whole", "to": "Snapped", "conditions": [{"mode": 0, "parameter": "snap"}]},
            {"from": "Snapped", "to": "Whole", "conditions": [{"mode": 1, "parameter": "snap"}]},
        ],
    }
    return {"RVTicketWhole": whole, "RVTicketSnapped": snapped, "RVTicket": controller}


def main():
    write(C + "/Prefabs/UI.object.json", registry())
    for name, document in ticket_clips().items():
        write(C + "/Prefabs/UI/Anim/" + name + ".asset.json", document)
    # Unlit (the interface has no light) and transparent, so the flight's fade reaches both. The
    # flight gives the stub the main colour too; its own material keeps it apart from the halves.
    write(C + "/Prefabs/UI/Materials/RVTicket.material.json",
          {"shader": "Unlit/Transparent", "colors": {"_Color": "#35B6F2"}})
    write(C + "/Prefabs/UI/Materials/RVTicketSnap.material.json",
          {"shader": "Unlit/Transparent", "colors": {"_Color": "#35B6F2"}})


if __name__ == "__main__":
    main()
