#!/usr/bin/env python3
"""Writes the templates of the home screen, the worlds screens and the small menu windows:

  Prefabs/UI/ScreenHome (with the level group and the full-screen start area), ScreenGoToRaces,
  ScreenWorlds, ScreenEnvironmentTry, ScreenEnvironments (the card list, outside the registry),
  ScreenSettings, ScreenPlayerName, ScreenRateUs, ScreenSocialsJoin and ScreenShop.

The registry nests them (scripts/ui_registry_template.py, NESTED). Layouts are for the 1080x1920
portrait reference; side columns hang from the screen's edges, so a landscape window spreads them
out. Run from anywhere:
    scripts/ui_menu_screens.py [repository root]
"""
import os
import sys

from ui_template_parts import colour, full, image, label, node, rect, ref, write, OUTLINE

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

# The shared look (src/ui/UIStyle.h).
ORANGE = colour(250 / 255, 70 / 255, 16 / 255)
GREEN = colour(0, 198 / 255, 25 / 255)
GREY = colour(184 / 255, 184 / 255, 184 / 255)
YELLOW = colour(1, 235 / 255, 4 / 255)
COIN = colour(1.0, 0.78, 0.16)
BLUE = colour(0.208, 0.714, 0.949)
RED = colour(0.93, 0.16, 0.2)
NAVY = colour(0.16, 0.19, 0.36, 1)
NAVY_DARK = colour(0.09, 0.1, 0.2, 0.8)
CARD = colour(0.23, 0.27, 0.48, 1)
WHITE = colour(1, 1, 1)
CLEAR = colour(1, 1, 1, 0)
TITLE, BUTTON, BODY, SMALL = 64, 44, 40, 32
# The buttons a thumb presses: at least this high.
ACTION = (420, 130)
SIDE = 180


def centred(position=(0, 0), size=(0, 0)):
    return rect((0.5, 0.5), (0.5, 0.5), position, size)


def caption(name, text, size, position=(0, 0), box=None, tint=WHITE, anchors=((0.5, 0.5), (0.5, 0.5)),
            alignment=4, active=True, markup=True):
    """A bold caption with the dark outline; the outline grows with the size."""
    offset = max(1, round(size / 16))
    text_label = dict(label(text, size, alignment), color=tint)
    if not markup:
        text_label["supportRichText"] = False
    extra = {} if active else {"active": False}
    return node(name, [
        rect(anchors[0], anchors[1], position, box or (len(text) * size * 0.7 + 20, size * 1.4)),
        text_label,
        {"type": "Outline", "effectColor": OUTLINE, "effectDistance": {"x": offset, "y": -offset},
         "useGraphicAlpha": True},
    ], **extra)


def sliced(sprite, tint, taps=False):
    return dict(image(sprite, tint, taps), imageType=1)


def icon(name, sprite, size, position=(0, 0), tint=WHITE, active=True):
    extra = {} if active else {"active": False}
    return node(name, [centred(position, (size, size)), dict(image(sprite, tint), preserveAspect=True)],
                **extra)


def button_parts(path, face, kind="UIButton", extra=None):
    """The toolkit button over its face graphic (a child named Face, or the object's own image)
    and the game's button on top."""
    target = ref(path + "/" + face) if face else ref(path)
    game = {"type": kind}
    game.update(extra or {})
    return [{"type": "Button", "targetGraphic": target, "transition": 1}, game]


def angled_button(path, name, text, tint, position, size=ACTION, anchors=((0.5, 0.5), (0.5, 0.5)),
                  caption_name="Label", children=None, active=True, caption_y=0):
    """A slanted action button in the shared palette with its caption."""
    me = path + "/" + name
    parts = [rect(anchors[0], anchors[1], position, size),
             {"type": "UIAngledImage", "color": tint, "raycastTarget": True}]
    parts += button_parts(me, None)
    kids = [caption(caption_name, text, BUTTON if size[1] >= 110 else SMALL, (0, caption_y),
                    (size[0] - 40, size[1] * 0.6))]
    kids += children or []
    extra = {} if active else {"active": False}
    return node(name, parts, kids, **extra)


def round_button(path, name, sprite, tint, position, size=130, anchors=((0.5, 0.5), (0.5, 0.5)),
                 icon_tint=WHITE):
    me = path + "/" + name
    return node(name, [rect(anchors[0], anchors[1], position, (size, size)),
                       image("circle", tint, taps=True)] + button_parts(me, None),
                [icon("Icon", sprite, size * 0.55, tint=icon_tint)])


def window(name, size, children, kind, fields, title=None, title_field=None):
    """A dialog: a registered window over the dimming underlay, a rounded panel, a title and
    whatever it holds. It scales in with its alpha."""
    panel_children = []
    if title is not None:
        panel_children.append(caption("Title", title, TITLE, (0, -100), (size[0] - 80, 100),
                                      anchors=((0.5, 1), (0.5, 1))))
    panel_children += children
    component = {"type": kind, "windowType": 0, "registeredWindow": True}
    component.update(fields)
    if title_field:
        component[title_field] = ref("Panel/Title")
    return {"format": 1, "root": node(name, [
        full(), component,
        {"type": "UISHTScaleWithAlpha", "showDuration": 0.25, "hideDuration": 0.2},
    ], [node("Panel", [centred((0, 0), size), sliced("panel", NAVY, taps=True)], panel_children)])}


# ------------------------------------------------------------------------------------------ home

def side_button(path, name, sprite, text, tint, position, side, kind="UIButton", extra=None,
                children=None, caption_name="Caption"):
    """A column button hanging from the left (side 0) or right (side 1) edge: a rounded square
    with its icon over its caption."""
    me = path + "/" + name
    anchor = (side, 0.5)
    x = 120 if side == 0 else -120
    kids = [node("Face", [centred((0, 0), (SIDE, SIDE)), sliced("panel_small", NAVY_DARK, taps=True)], [
        icon("Icon", sprite, 96, (0, 22), tint),
        caption(caption_name, text, SMALL, (0, -58), (SIDE, 44)),
    ])]
    kids += children or []
    return node(name, [rect(anchor, anchor, (x, position), (SIDE, SIDE)),
                       image("white", CLEAR, taps=True)] + button_parts(me, "Face", kind, extra), kids)


def level_cell(path, index, x):
    me = path + "/Cell%d" % index
    container = me + "/Container"
    return node("Cell%d" % index, [centred((x, -40), (130, 130)), {
        "type": "LevelsGroupLevel", "bgOutline": ref(me + "/Outline"), "bgContainer": ref(container),
        "bgDone": ref(container + "/BgDone"), "bgCurrent": ref(container + "/BgCurrent"),
        "bgNext": ref(container + "/BgNext"), "bgCoin": ref(container + "/BgCoin"),
        "iconCheck": ref(container + "/Check"), "labelNumber": ref(container + "/Number")}], [
        node("Outline", [centred((0, 0), (146, 146)), image("circle", OUTLINE)]),
        node("Container", [centred((0, 0), (130, 130))], [
            node("BgDone", [full(), image("circle", GREEN)]),
            node("BgCurrent", [full(), image("circle", ORANGE)]),
            node("BgNext", [full(), image("circle", CARD)]),
            node("BgCoin", [full(), image("coin", COIN)]),
            icon("Check", "check", 76),
            caption("Number", str(index + 1), 52, box=(120, 70)),
        ]),
    ])


def levels_group(path):
    me = path + "/LevelsGroup"
    cells = [level_cell(me, i, x) for i, x in enumerate((-255, -85, 85, 255))]
    return node("LevelsGroup", [
        rect((0.5, 1), (0.5, 1), (0, -200), (680, 300), (0.5, 1)),
        # A clear catcher: a tap on the strip stays with it and does not start the level.
        image("white", CLEAR, taps=True),
        {"type": "LevelsGroupDisplay", "levels": [ref(me + "/Cell%d" % i) for i in range(4)],
         "label": ref(me + "/Title")},
    ], [
        caption("Title", "LEVEL 1", 80, (0, -60), (680, 110), anchors=((0.5, 1), (0.5, 1))),
        node("Track", [centred((0, -40), (520, 16)), image("white", OUTLINE)]),
    ] + cells)


def timer_label(name, position, prefix="", box=(300, 50), active=True, size=SMALL):
    """A countdown in a dark pill; the countdown itself is the child Text."""
    text = caption("Text", prefix + "-- : --", size, box=box)
    text["components"].append({"type": "TextTimer", "prefix": prefix})
    extra = {} if active else {"active": False}
    return node(name, [centred(position, box), sliced("pill", NAVY_DARK)], [text], **extra)


def home():
    p = "ScreenHome"
    side = "ScreenHome/SideButtons"
    races = side_button(side, "ButtonRaces", "star", "RACES", YELLOW, -160, 0, "ButtonRaces", {
        "ticketsContainer": ref(side + "/ButtonRaces/Tickets"),
        "ticketsCounter": ref(side + "/ButtonRaces/Tickets/Amount"),
        "autoMove": False, "bg": ref(side + "/ButtonRaces/Face")}, [
        icon("Lock", "lock", 80, (62, 62), active=False),
        node("Tickets", [centred((0, -100), (150, 44)), sliced("pill", NAVY_DARK),
                         {"type": "TicketsDisplay", "text": ref(side + "/ButtonRaces/Tickets/Amount"),
                          "icon": ref(side + "/ButtonRaces/Tickets/Icon")}], [
            icon("Icon", "ticket", 40, (-45, 0), BLUE),
            caption("Amount", "3/5", 26, (20, 0), (90, 40)),
        ]),
    ])
    worlds = side_button(side, "ButtonEnvironments", "circle", "WORLDS", BLUE, 70, 0, children=[
        node("Progress", [centred((0, 22), (136, 136)), {
            "type": "SideButtonProgress", "imageProgress1": ref(side + "/ButtonEnvironments/Progress/Ring1"),
            "imageProgress2": ref(side + "/ButtonEnvironments/Progress/Ring2")}], [
            node("Track", [full(), image("ring", colour(1, 1, 1, 0.25))]),
            node("Ring1", [full(), dict(image("ring", GREEN), imageType=3, fillMethod=4, fillAmount=0)]),
            node("Ring2", [full(), dict(image("ring", YELLOW), imageType=3, fillMethod=4, fillAmount=0)]),
        ]),
    ])
    balls = side_button(side, "ButtonBalls", "ball", "BALLS", ORANGE, 300, 0, children=[
        node("Badge", [centred((70, 70), (64, 64)), image("circle", RED)], [caption("Mark", "!", 44, box=(60, 60))],
             active=False),
    ])
    wof = side_button(side, "ButtonWOF", "ring", "SPIN", YELLOW, 70, 1, "ButtonWOF", {
        "autoMove": True, "moveVertical": True, "moveTarget": ref(side + "/ButtonWOF/Face"),
        "bg": ref(side + "/ButtonWOF/Face")})
    shop = side_button(side, "ButtonShop", "ticket", "SHOP", BLUE, 300, 1)
    chest = side_button(side, "ButtonTimedChest", "gift", "FREE", YELLOW, -160, 1, "ButtonTimedChest")
    settings = round_button(side, "ButtonSettings", "plus", NAVY_DARK, (-90, -90), 130,
                            anchors=((1, 1), (1, 1)))
    settings["children"][0] = caption("Icon", "\u2699", 84, box=(110, 110))
    side_buttons = node("SideButtons", [full(), {"type": "UIItem"}], [
        balls, worlds, races, shop, wof, chest, settings,
    ])
    season = node("UISeasonHomeContainer", [rect((0, 0.5), (0, 0.5), (120, -390), (SIDE, SIDE)),
                                            {"type": "UISeasonHomeContainer"}], [
        node("Face", [full(), sliced("panel_small", colour(0.55, 0.2, 0.75, 0.9), taps=True)], [
            icon("Icon", "star", 96, (0, 22), YELLOW), caption("Caption", "EVENT", SMALL, (0, -58), (SIDE, 44))]),
    ])
    road_trip = node("UIRoadTripHomeButton", [rect((1, 0.5), (1, 0.5), (-120, -390), (SIDE, SIDE)),
                                              {"type": "UIRoadTripHomeButton"}], [
        node("Face", [full(), sliced("panel_small", colour(0.1, 0.55, 0.5, 0.9), taps=True)], [
            icon("Icon", "key", 96, (0, 22), YELLOW), caption("Caption", "ROAD TRIP", 28, (0, -58), (SIDE, 44))]),
    ])
    offer = node("ButtonRollingOffer", [rect((1, 0.5), (1, 0.5), (-120, 530), (SIDE, SIDE)),
                                        image("white", CLEAR, taps=True)] +
                 button_parts(p + "/ButtonRollingOffer", "Face"), [
        node("Face", [centred((0, 0), (SIDE, SIDE)), sliced("panel_small", ORANGE, taps=True)], [
            icon("Icon", "gift", 96, (0, 22)), caption("Caption", "OFFER", SMALL, (0, -58), (SIDE, 44))]),
        timer_label("Timer", (0, -100), box=(230, 40), size=24),
    ])
    heads_up = node("ButtonRollingOfferHeadsUp", [rect((0, 0.5), (0, 0.5), (120, 530), (SIDE, SIDE)),
                                                  image("white", CLEAR, taps=True)] +
                    button_parts(p + "/ButtonRollingOfferHeadsUp", "Face"), [
        node("Face", [centred((0, 0), (SIDE, SIDE)), sliced("panel_small", colour(0.45, 0.45, 0.55, 0.9), taps=True)], [
            icon("Icon", "gift", 96, (0, 22)), caption("Caption", "SOON", SMALL, (0, -58), (SIDE, 44))]),
        timer_label("Timer", (0, -100), box=(230, 40), size=24),
    ])
    call = node("CallToAction", [rect((0.5, 0), (0.5, 0), (0, 380), (860, 120))], [
        caption("Label", "SWIPE, SWIPE, SWIPE!", 68, box=(860, 100)),
    ])
    rewarded = [
        angled_button(p, "ButtonRewardedCoins", "+250", GREEN, (270, 190), (440, 130),
                      anchors=((0, 0), (0, 0)), caption_name="Label",
                      children=[icon("Coin", "coin", 80, (-130, 0), COIN), icon("Play", "play", 54, (115, 0))]),
        angled_button(p, "ButtonRewardedRVTickets", "+1", GREEN, (-270, 190), (440, 130),
                      anchors=((1, 0), (1, 0)), caption_name="Label",
                      children=[icon("Ticket", "ticket", 80, (-130, 0), BLUE), icon("Play", "play", 54, (115, 0))]),
    ]
    fields = {
        "buttonTimedChest": ref(side + "/ButtonTimedChest"), "buttonWOF": ref(side + "/ButtonWOF"),
        "buttonEnvironments": ref(side + "/ButtonEnvironments"), "buttonBalls": ref(side + "/ButtonBalls"),
        "buttonBallsNotification": ref(side + "/ButtonBalls/Badge"), "buttonShop": ref(side + "/ButtonShop"),
        "sideButtons": ref(side), "labelSideButtonWorlds": ref(side + "/ButtonEnvironments/Face/Caption"),
        "labelSideButtonBalls": ref(side + "/ButtonBalls/Face/Caption"),
        "buttonEnvironmentsProgress": ref(side + "/ButtonEnvironments/Progress"),
        "buttonRaces": ref(side + "/ButtonRaces"), "buttonRacesLock": ref(side + "/ButtonRaces/Lock"),
        "buttonRacesTickets": ref(side + "/ButtonRaces/Tickets"), "topLeftContainer": ref(p + "/TopLeft"),
        "buttonSettings": ref(side + "/ButtonSettings"), "callToActionContainer": ref(p + "/CallToAction"),
        "callToActionLabel": ref(p + "/CallToAction/Label"),
        "uiSeasonHomeContainer": ref(p + "/UISeasonHomeContainer"),
        "roadTripHomeButton": ref(p + "/UIRoadTripHomeButton"),
        "buttonRollingOffer": ref(p + "/ButtonRollingOffer"),
        "buttonRollingOfferTimer": ref(p + "/ButtonRollingOffer/Timer/Text"),
        "buttonRollingOfferHeadsUp": ref(p + "/ButtonRollingOfferHeadsUp"),
        "buttonRollingOfferHeadsUpTimer": ref(p + "/ButtonRollingOfferHeadsUp/Timer/Text"),
    }
    # Paths above are written from the registry's canvas down; in the template they start at its
    # root.
    fields = {k: ref(v["ref"].split("/", 1)[1]) for k, v in fields.items()}
    for n in (races, worlds, balls, wof, shop, chest, settings, offer, heads_up):
        reroot(n, p + "/")
    for n in rewarded:
        reroot(n, p + "/")
    start = node("StartArea", [full(), image("white", CLEAR, taps=True), {"type": "TouchButton"}])
    return {"format": 1, "root": node(p, [
        full(), dict({"type": "ScreenHome"}, **fields), {"type": "UISHTAlpha", "showDuration": 0.2,
                                                          "hideDuration": 0.2},
    ], [
        start,
        node("TopLeft", [rect((0, 1), (0, 1), (40, -200), (10, 10))]),
        levels_group(""),
        call, side_buttons, season, road_trip, offer, heads_up,
    ] + rewarded)}


def reroot(n, prefix):
    """References written from the template's root name down are made relative to the root."""
    for c in n.get("components", []):
        for k, v in list(c.items()):
            if isinstance(v, dict) and isinstance(v.get("ref"), str) and v["ref"].startswith(prefix):
                c[k] = ref(v["ref"][len(prefix):])
    for child in n.get("children", []):
        reroot(child, prefix)


def fix_group(n):
    # The level group's references start with "/": it sits right below the root.
    for c in n.get("components", []):
        for k, v in list(c.items()):
            if isinstance(v, dict) and isinstance(v.get("ref"), str) and v["ref"].startswith("/"):
                c[k] = ref(v["ref"][1:])
            if isinstance(v, list):
                c[k] = [ref(x["ref"][1:]) if isinstance(x, dict) and x.get("ref", "").startswith("/") else x
                        for x in v]
    for child in n.get("children", []):
        fix_group(child)


# ---------------------------------------------------------------------------------------- worlds

def price_row(name, price, position, size=(300, 56)):
    return node(name, [centred(position, size),
                       {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 4,
                        "childControlWidth": True, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        node("Coin", [centred((0, 0), (48, 48)), image("coin", COIN),
                      {"type": "LayoutElement", "preferredWidth": 48}]),
        caption("Price", price, SMALL, box=(160, 48)),
    ])


def worlds():
    p = ""
    unlock = angled_button(p, "ButtonUnlock", "UNLOCK", ORANGE, (-230, 330), (440, 150),
                           anchors=((0.5, 0), (0.5, 0)), caption_y=24,
                           children=[price_row("PriceRow", "25000", (0, -36))])
    panel = node("UISeasonShopDetailsContainer", [rect((0.5, 0), (0.5, 0), (0, 620), (820, 220)),
                                                  sliced("panel", colour(0.55, 0.2, 0.75, 0.92)),
                                                  {"type": "UISeasonShopDetailsContainer",
                                                   "buttonClaim": ref("UISeasonShopDetailsContainer/ButtonClaim"),
                                                   "buttonExit": ref("UISeasonShopDetailsContainer/ButtonExit"),
                                                   "doublerTimer": ref("UISeasonShopDetailsContainer/Doubler")}], [
        icon("Icon", "star", 110, (-320, 0), YELLOW),
        caption("Caption", "EVENT PRIZE WORLD", BODY, (-20, 50), (520, 60)),
        angled_button("UISeasonShopDetailsContainer", "ButtonClaim", "CLAIM", GREEN, (-20, -40), (300, 110)),
        round_button("UISeasonShopDetailsContainer", "ButtonExit", "cross", RED, (330, 50), 90),
        node("Doubler", [centred((230, -40), (200, 60)), {"type": "UIRoadTripDoublerTimer"}],
             [timer_label("Timer", (0, 0), "x2 ", (200, 50))]),
    ])
    children = [
        caption("Title", "WORLDS", TITLE, (0, -260), (800, 100), anchors=((0.5, 1), (0.5, 1))),
        round_button(p, "ButtonPrev", "chevron_left", NAVY_DARK, (110, 0), 150, anchors=((0, 0.5), (0, 0.5))),
        round_button(p, "ButtonNext", "chevron_right", NAVY_DARK, (-110, 0), 150, anchors=((1, 0.5), (1, 0.5))),
        angled_button(p, "ButtonExit", "BACK", GREY, (0, 150), (320, 110), anchors=((0.5, 0), (0.5, 0))),
        angled_button(p, "ButtonSelect", "SELECT", GREEN, (0, 330), anchors=((0.5, 0), (0.5, 0))),
        unlock,
        angled_button(p, "ButtonTry", "TRY IT", BLUE, (230, 330), (380, 150), anchors=((0.5, 0), (0.5, 0))),
        panel,
    ]
    for c in children:
        reroot(c, "/")
    fields = {
        "buttonPrev": ref("ButtonPrev"), "buttonNext": ref("ButtonNext"), "buttonExit": ref("ButtonExit"),
        "buttonExitLabel": ref("ButtonExit/Label"), "buttonSelect": ref("ButtonSelect"),
        "buttonSelectLabel": ref("ButtonSelect/Label"), "buttonUnlock": ref("ButtonUnlock"),
        "buttonUnlockLabel": ref("ButtonUnlock/Label"), "buttonUnlockPrice": ref("ButtonUnlock/PriceRow/Price"),
        "buttonTry": ref("ButtonTry"), "buttonTryLabel": ref("ButtonTry/Label"),
        "uiSeasonShopDetailsContainer": ref("UISeasonShopDetailsContainer"),
    }
    return {"format": 1, "root": node("ScreenWorlds", [
        full(), dict({"type": "ScreenWorlds"}, **fields),
        {"type": "UISHTAlpha", "showDuration": 0.2, "hideDuration": 0.2},
    ], children)}


def environment_try():
    kids = [
        node("Preview", [centred((0, 60), (640, 640)), dict(image(None, WHITE), preserveAspect=True)]),
        angled_button("Panel", "ButtonTry", "TRY IT", GREEN, (0, -380)),
        node("ButtonExit", [centred((0, -520), (360, 100)), image("white", CLEAR, taps=True)] +
             button_parts("Panel/ButtonExit", None), [caption("Label", "NO THANKS", BODY, box=(360, 60))]),
    ]
    fields = {"buttonTry": ref("Panel/ButtonTry"), "buttonTryLabel": ref("Panel/ButtonTry/Label"),
              "buttonExit": ref("Panel/ButtonExit"), "buttonExitLabel": ref("Panel/ButtonExit/Label"),
              "preview": ref("Panel/Preview"), "environment": 2}
    for k in kids:
        reroot(k, "/")
    return window("ScreenEnvironmentTry", (900, 1260), kids, "ScreenEnvironmentTry", fields, "NEW WORLD", "title")


def environment_card(path, name, world, y):
    me = path + "/" + name
    return node(name, [centred((0, y), (820, 300)), sliced("panel", CARD),
                       {"type": "UIEnvironmentItem", "environment": world,
                        "preview": ref(me + "/Preview"), "labelSelected": ref(me + "/Selected"),
                        "buttonSelect": ref(me + "/ButtonSelect"), "buttonBuy": ref(me + "/ButtonBuy"),
                        "buttonTry": ref(me + "/ButtonTry"), "gradient": ref(me + "/Gradient"),
                        "labelSelect": ref(me + "/ButtonSelect/Label"),
                        "labelCoins": ref(me + "/ButtonBuy/PriceRow/Price"),
                        "labelTry": ref(me + "/ButtonTry/Label")}], [
        node("Preview", [centred((-250, 0), (260, 260)),
                         dict(image(None, WHITE), preserveAspect=True,
                              sprite={"resource": "UI/WorldPreviews/Environment_%d" % world})]),
        node("Gradient", [centred((-250, -90), (260, 80)), image("white", colour(0, 0, 0, 0.35))]),
        caption("Selected", "SELECTED", BODY, (150, 90), (400, 60), YELLOW),
        angled_button(me, "ButtonSelect", "SELECT", GREEN, (150, -30), (380, 120)),
        angled_button(me, "ButtonBuy", "", ORANGE, (150, -30), (380, 120),
                      children=[price_row("PriceRow", "5000", (0, 0))]),
        angled_button(me, "ButtonTry", "TRY IT", BLUE, (150, -30 - 0), (380, 120), active=False),
    ])


def environments():
    cards = [environment_card("Panel", "World%d" % w, w, y) for w, y in ((1, 260), (2, -60), (3, -380))]
    kids = cards + [angled_button("Panel", "ButtonExit", "BACK", GREY, (0, -640), (320, 110))]
    for k in kids:
        reroot(k, "/")
    fields = {"buttonExit": ref("Panel/ButtonExit"), "buttonExitLabel": ref("Panel/ButtonExit/Label"),
              "items": [ref("Panel/World%d" % w) for w in (1, 2, 3)]}
    return window("ScreenEnvironments", (900, 1560), kids, "ScreenEnvironments", fields, "WORLDS")


# ------------------------------------------------------------------------------- menu windows

def name_editor(path, y):
    """The player's name in a pill, a button over it, and the input field that replaces both
    while typing. The name is outside input: its label draws markup as text."""
    me = path + "/Name"
    return node("Name", [centred((0, y), (680, 110)), sliced("pill", NAVY_DARK)], [
        caption("Label", "Player", BODY, box=(620, 80), markup=False),
        node("Button", [full(), image("white", CLEAR, taps=True)] + button_parts(me + "/Button", None)),
        node("Input", [full(), image("white", CLEAR, taps=True),
                       {"type": "InputField", "textComponent": ref(me + "/Input/Text"),
                        "caret": ref(me + "/Input/Caret"), "characterLimit": 15}], [
            caption("Text", "", BODY, box=(620, 80), markup=False),
            node("Caret", [centred((0, 0), (4, 56)), image("white", WHITE)]),
        ], active=False),
    ])


def name_fields(path):
    return {"playerNameLabel": ref(path + "/Name/Label"), "playerNameInput": ref(path + "/Name/Input"),
            "playerNameButton": ref(path + "/Name/Button")}


def toggle_row(path, name, text, y):
    me = path + "/" + name
    return node(name, [centred((0, y), (680, 120))], [
        caption("Label", text, BODY, (-120, 0), (440, 70), alignment=3),
        node("Toggle", [centred((250, 0), (120, 120)), image("circle", NAVY_DARK, taps=True),
                        {"type": "Button", "targetGraphic": ref(me + "/Toggle"), "transition": 1},
                        {"type": "UIButtonToggle", "image": ref(me + "/Toggle/Icon"),
                         "spriteOn": {"resource": "Atlas/check"}, "spriteOff": {"resource": "Atlas/cross"}}], [
            node("Icon", [centred((0, 0), (76, 76)), image("check", WHITE)]),
        ]),
    ])


def settings():
    kids = [
        caption("PlayerNameCaption", "PLAYER NAME", SMALL, (0, 450), (600, 50)),
        name_editor("Panel", 370),
        toggle_row("Panel", "Music", "MUSIC", 220),
        toggle_row("Panel", "Sound", "SOUND FX", 80),
        toggle_row("Panel", "Haptic", "HAPTICS", -60),
        angled_button("Panel", "ButtonPrivacySettings", "PRIVACY SETTINGS", BLUE, (0, -220), (600, 110)),
        node("Socials", [centred((0, -370), (600, 130))], [
            round_button("Panel/Socials", "ButtonSocialTikTok", "play", colour(0.1, 0.1, 0.12), (-190, 0), 120),
            round_button("Panel/Socials", "ButtonSocialInstagram", "heart", colour(0.85, 0.2, 0.5), (0, 0), 120),
            round_button("Panel/Socials", "ButtonSocialDiscord", "star", colour(0.35, 0.4, 0.95), (190, 0), 120),
        ]),
        angled_button("Panel", "ButtonContinue", "CONTINUE", GREEN, (0, -530)),
        caption("AppVersion", "v 1.0.0", 28, (0, -650), (400, 40), colour(1, 1, 1, 0.7)),
    ]
    for k in kids:
        reroot(k, "/")
    f = {
        "buttonMusic": ref("Panel/Music/Toggle"), "buttonSound": ref("Panel/Sound/Toggle"),
        "buttonHaptic": ref("Panel/Haptic/Toggle"), "buttonPrivacySettings": ref("Panel/ButtonPrivacySettings"),
        "buttonSocialTikTok": ref("Panel/Socials/ButtonSocialTikTok"),
        "buttonSocialInstagram": ref("Panel/Socials/ButtonSocialInstagram"),
        "buttonSocialDiscord": ref("Panel/Socials/ButtonSocialDiscord"),
        "buttonContinue": ref("Panel/ButtonContinue"), "labelPlayerName": ref("Panel/PlayerNameCaption"),
        "labelMusic": ref("Panel/Music/Label"), "labelSound": ref("Panel/Sound/Label"),
        "labelHaptic": ref("Panel/Haptic/Label"), "labelPrivacySettings": ref("Panel/ButtonPrivacySettings/Label"),
        "labelContinue": ref("Panel/ButtonContinue/Label"), "labelAppVersion": ref("Panel/AppVersion"),
    }
    f.update(name_fields("Panel"))
    return window("ScreenSettings", (900, 1440), kids, "ScreenSettings", f, "SETTINGS", "labelTitle")


def player_name():
    kids = [name_editor("Panel", 40), angled_button("Panel", "ButtonContinue", "CONTINUE", GREEN, (0, -190))]
    for k in kids:
        reroot(k, "/")
    f = {"buttonContinue": ref("Panel/ButtonContinue"), "labelContinue": ref("Panel/ButtonContinue/Label")}
    f.update(name_fields("Panel"))
    return window("ScreenPlayerName", (900, 640), kids, "ScreenPlayerName", f, "PLAYER NAME", "labelTitle")


def rate_us():
    stars = []
    for i in range(5):
        me = "Panel/Stars/Star%d" % i
        stars.append(node("Star%d" % i, [centred((-300 + 150 * i, 0), (140, 140)), image("white", CLEAR, taps=True),
                                         {"type": "Button", "targetGraphic": ref(me + "/Icon"), "transition": 1},
                                         {"type": "UIButtonToggle", "image": ref(me + "/Icon"),
                                          "spriteOn": {"resource": "Atlas/star"},
                                          "spriteOff": {"resource": "Atlas/star_outline"}}], [
            node("Icon", [centred((0, 0), (130, 130)), image("star_outline", YELLOW)]),
        ]))
    kids = [
        caption("Description", "TAP STAR TO RATE US", BODY, (0, 150), (800, 60)),
        node("Stars", [centred((0, 0), (760, 150))], stars),
        caption("ThankYou", "THANK YOU!", BODY, (0, -140), (600, 60), YELLOW, active=False),
        angled_button("Panel", "ButtonSubmit", "RATE", GREEN, (0, -290)),
        round_button("Panel", "ButtonClose", "cross", RED, (-20, -20), 110, anchors=((1, 1), (1, 1))),
    ]
    for k in kids:
        reroot(k, "/")
    f = {"buttonClose": ref("Panel/ButtonClose"), "buttonSubmit": ref("Panel/ButtonSubmit"),
         "buttonStars": [ref("Panel/Stars/Star%d" % i) for i in range(5)],
         "labelDescription": ref("Panel/Description"), "labelThankYou": ref("Panel/ThankYou"),
         "labelContinue": ref("Panel/ButtonSubmit/Label")}
    return window("ScreenRateUs", (900, 860), kids, "ScreenRateUs", f, "HAVING FUN?", "labelTitle")


def social_card(name, sprite, tint, text, y):
    me = "Panel/" + name
    return node(name, [centred((0, y), (800, 220)), sliced("panel", CARD)], [
        node("Icon", [centred((-290, 0), (150, 150)), image("circle", tint)], [icon("Glyph", sprite, 82)]),
        caption("Caption", text, BODY, (-20, 40), (360, 60), alignment=3),
        node("Coins", [centred((40, -40), (300, 70)),
                       {"type": "CoinsDisplay", "text": ref(me + "/Coins/Amount"), "prefix": "+"}], [
            icon("Icon", "coin", 60, (-110, 0), COIN),
            caption("Amount", "+500", BODY, (20, 0), (200, 60), alignment=3),
        ]),
        angled_button(me, "Button", "JOIN", GREEN, (250, -10), (240, 120)),
    ])


def socials_join():
    cards = [social_card("TikTok", "play", colour(0.1, 0.1, 0.12), "WATCH US", 300),
             social_card("Instagram", "heart", colour(0.85, 0.2, 0.5), "FOLLOW US", 50),
             social_card("Discord", "star", colour(0.35, 0.4, 0.95), "CHAT WITH US", -200)]
    kids = cards + [angled_button("Panel", "ButtonContinue", "CONTINUE", GREEN, (0, -440))]
    for k in kids:
        reroot(k, "/")
    doc = window("ScreenSocialsJoin", (900, 1180), kids, "ScreenSocialsJoin", {
        "parentTikTok": ref("Panel/TikTok"), "parentInstagram": ref("Panel/Instagram"),
        "parentDiscord": ref("Panel/Discord"), "coinsTikTok": ref("Panel/TikTok/Coins"),
        "coinsInstagram": ref("Panel/Instagram/Coins"), "coinsDiscord": ref("Panel/Discord/Coins"),
        "buttonSocialTikTok": ref("Panel/TikTok/Button"), "buttonSocialInstagram": ref("Panel/Instagram/Button"),
        "buttonSocialDiscord": ref("Panel/Discord/Button"), "buttonContinue": ref("Panel/ButtonContinue"),
        "buttonContinueTransparent": ref("ContinueTransparent")}, "JOIN US")
    # A tap anywhere around the cards continues too.
    doc["root"]["children"].insert(0, node("ContinueTransparent", [full(), image("white", CLEAR, taps=True)] +
                                           button_parts("ContinueTransparent", None)))
    return doc


def shop_entry(name, sprite, tint, text, button_text, y, label_name="Caption"):
    me = "Panel/Scroll/Viewport/Content/" + name
    return node(name, [rect((0.5, 1), (0.5, 1), (0, y), (800, 300)), sliced("panel", CARD)], [
        icon("Icon", sprite, 150, (-290, 20), tint),
        caption(label_name, text, BODY, (60, 60), (560, 70)),
        angled_button(me, "Button", button_text, GREEN, (60, -60), (400, 120),
                      children=[icon("Play", "play", 54, (-140, 0))] if button_text == "WATCH" else None),
    ])


def shop():
    content_path = "Panel/Scroll/Viewport/Content"
    entries = [shop_entry("RewardedAdTicket", "ticket", BLUE, "FREE SKIP'IT", "WATCH", -170),
               shop_entry("UseTicket", "coin", COIN, "Use a SKIP'IT for 12 500", "USE", -510, "Label")]
    scroll = node("Scroll", [centred((0, -20), (840, 1040)),
                             {"type": "ScrollRect", "content": ref("Panel/Scroll/Viewport/Content"),
                              "viewport": ref("Panel/Scroll/Viewport"), "horizontal": False, "vertical": True}], [
        node("Viewport", [full(), image("white", colour(1, 1, 1, 0.02), taps=True), {"type": "Mask"}], [
            node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 700), (0.5, 1))], entries),
        ]),
    ])
    kids = [scroll, round_button("Panel", "ButtonExit", "cross", RED, (-20, -20), 110, anchors=((1, 1), (1, 1)))]
    kids[1]["children"].append(caption("Label", "", SMALL, active=False))
    for k in kids:
        reroot(k, "/")
    return window("ScreenShop", (900, 1300), kids, "ScreenShop", {
        "scrollContentSpacing": 40, "scrollRect": ref("Panel/Scroll"), "scrollRectContent": ref(content_path),
        "buttonExit": ref("Panel/ButtonExit"), "buttonExitLabel": ref("Panel/ButtonExit/Label"),
        "buttonRewardedAdTicket": ref(content_path + "/RewardedAdTicket/Button"),
        "buttonUseTicket": ref(content_path + "/UseTicket/Button"),
        "buttonUseTicketLabel": ref(content_path + "/UseTicket/Label")}, "SHOP")


def go_to_races():
    kids = [
        caption("Description", "RACE FOR THE TOP BALL!", BODY, (0, 170), (800, 60)),
        node("Tickets", [centred((0, 50), (300, 90)), sliced("pill", NAVY_DARK),
                         {"type": "TicketsDisplay", "text": ref("Panel/Tickets/Amount"),
                          "icon": ref("Panel/Tickets/Icon")}], [
            icon("Icon", "ticket", 70, (-90, 0), BLUE), caption("Amount", "3/5", BODY, (40, 0), (160, 60))]),
        angled_button("Panel", "ButtonClaim", "PLAY", GREEN, (0, -150), (460, 140), caption_y=20, children=[
            node("Cost", [centred((0, -36), (200, 50))], [icon("Icon", "ticket", 44, (-40, 0), BLUE),
                                                           caption("Amount", "1", SMALL, (30, 0), (80, 44))])]),
    ]
    for k in kids:
        reroot(k, "/")
    return window("ScreenGoToRaces", (900, 700), kids, "ScreenGoToRaces", {
        "ticketsDisplay": ref("Panel/Tickets"), "amountLabel": ref("Panel/ButtonClaim/Cost/Amount"),
        "buttonClaim": ref("Panel/ButtonClaim"), "buttonClaimLabel": ref("Panel/ButtonClaim/Label")}, "TOURNAMENT")


def main():
    documents = {
        "ScreenHome": home(), "ScreenGoToRaces": go_to_races(), "ScreenWorlds": worlds(),
        "ScreenEnvironmentTry": environment_try(), "ScreenEnvironments": environments(),
        "ScreenSettings": settings(), "ScreenPlayerName": player_name(), "ScreenRateUs": rate_us(),
        "ScreenSocialsJoin": socials_join(), "ScreenShop": shop(),
    }
    fix_group(documents["ScreenHome"]["root"])
    for name, document in documents.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", document)


if __name__ == "__main__":
    main()
