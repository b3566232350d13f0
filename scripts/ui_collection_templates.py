#!/usr/bin/env python3
"""Writes the garage's two layouts and the offer, notice, lock and consent windows.

  Prefabs/UI/ScreenBallsCollection (tier tabs, a grid of ball cells and the sliding selection
  frame over the action area), Prefabs/UI/ScreenBallsProgression (paging over the ball preview and
  the action area), the registry's windows (ScreenRVTicketOffer, ScreenRVTicketFree,
  ScreenNoTickets, ScreenNoInternet, ScreenNoInternetLock, ScreenOEConsent, ScreenOEReward) and
  the windows no flow opens yet (ScreenContinue, ConsentWindow, ConsentErrorWindow,
  HelpChangeSphereWindow, SelectSphereWindow) with the ball button SphereDisplay. The registry
  nests the first nine (scripts/ui_registry_template.py, NESTED).

Layouts are for the 1080x1920 portrait reference in the shared look: rounded navy panels, slanted
action buttons, white captions with a dark outline, atlas icons, every tap area at least 120
units. References are written as "@Name" (names are unique in a template) and resolved to paths.
Run from anywhere:
    scripts/ui_collection_templates.py [repository root]
"""
import os
import sys

from ui_template_parts import colour, full, image, label, node, rect, ref, vec2, write, DEFAULT, DISABLED, EMPHASIS, OUTLINE, PRIMARY

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

# The shared look (src/ui/UIStyle.h).
PANEL = colour(0.16, 0.19, 0.34)
PANEL_EDGE = colour(0.36, 0.42, 0.70)
SHADE = colour(0.10, 0.12, 0.22, 0.92)
COIN = colour(1.0, 0.78, 0.16)
SKIP_TICKET = colour(0.208, 0.714, 0.949)
RACE_TICKET = colour(1.0, 0.55, 0.2)
WHITE = colour(1, 1, 1)
CLEAR = colour(1, 1, 1, 0)
TITLE = 64
BUTTON = 52
BODY = 44
SMALL = 34
SLICED = 1
CENTRE = (0.5, 0.5)
WINDOW_WIDTH = 900


def caption(name, text, size, position=(0, 0), box=(800, 100), tint=WHITE, alignment=4,
            anchor=CENTRE, markup=True):
    """A bold caption with the dark outline that grows with its size."""
    d = max(1, round(size / 16))
    c = label(text, size, alignment)
    c["color"] = tint
    if not markup:
        c["supportRichText"] = False
    return node(name, [rect(anchor, anchor, position, box), c,
                       {"type": "Outline", "effectColor": OUTLINE, "effectDistance": vec2(d, -d),
                        "useGraphicAlpha": True}])


def icon(name, sprite, position, size, tint=WHITE, anchor=CENTRE, **extra):
    return node(name, [rect(anchor, anchor, position, (size, size)),
                       dict(image(sprite, tint), preserveAspect=True)], **extra)


def transition():
    return {"type": "UISHTScaleWithAlpha", "showDuration": 0.25, "hideDuration": 0.15}


def button(name, text, position, size=(600, 140), tint=PRIMARY, kind="UIButton", anchor=CENTRE,
           text_size=BUTTON, label_name=None, children=(), extra=None, angled=True, active=True,
           greys_out=False):
    """A slanted (or rounded) button with its caption; its own transition shows and hides it."""
    face = ({"type": "UIAngledImage", "color": tint, "raycastTarget": True} if angled else
            dict(image("panel", tint, taps=True), imageType=SLICED))
    own = dict({"type": kind, "autosizeHotspot": False}, **(extra or {}))
    kids = list(children)
    if text is not None:
        kids.insert(0, caption(label_name or name + "Label", text, text_size,
                               box=(size[0] - 60, size[1])))
    return node(name, [rect(anchor, anchor, position, size), face,
                       {"type": "Button", "targetGraphic": ref("@" + name),
                        "transition": 1 if greys_out else 0},
                       own, transition()], kids, **({} if active else {"active": False}))


def round_button(name, sprite, position, size=140, tint=PANEL_EDGE, anchor=CENTRE, kind="UIButton",
                 extra=None):
    """A round icon button (paging, social links, glasses)."""
    own = dict({"type": kind, "autosizeHotspot": False}, **(extra or {}))
    return node(name, [rect(anchor, anchor, position, (size, size)), image("circle", tint, taps=True),
                       {"type": "Button", "targetGraphic": ref("@" + name), "transition": 0},
                       own, transition()],
                [icon(name + "Icon", sprite, (0, 0), size * 0.6)])


def panel(name, size, position=(0, 0), tint=PANEL, children=(), anchor=CENTRE, pivot=CENTRE):
    """A rounded panel with a lighter rim."""
    return node(name, [rect(anchor, anchor, position, size, pivot),
                       dict(image("panel", PANEL_EDGE, taps=True), imageType=SLICED)], [
        node(name + "Fill", [rect((0, 0), (1, 1), (0, 0), (-16, -16)),
                             dict(image("panel", tint), imageType=SLICED)]),
    ] + list(children))


def amount_row(name, sprite, tint, text, label_name, position, text_size=96, icon_size=110):
    """An icon beside an amount, laid out as a row so the icon follows the amount's width."""
    return row(name, (800, 140), position, 20, [
        sized(node(name + "Icon", [rect(CENTRE, CENTRE, (0, 0), (icon_size, icon_size)),
                                   dict(image(sprite, tint), preserveAspect=True)]), icon_size),
        caption(label_name, text, text_size, box=(300, 140)),
    ])


def row(name, size, position, spacing, children):
    """Children side by side at their preferred widths, centred: a rebuild of the row places
    them after a change of text at once."""
    return node(name, [rect(CENTRE, CENTRE, position, size),
                       {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": 4,
                        "childControlWidth": True, "childControlHeight": False,
                        "childForceExpandWidth": False, "childForceExpandHeight": False}], children)


def sized(n, width):
    """The node takes exactly this width in a row."""
    n["components"].append({"type": "LayoutElement", "minWidth": width, "preferredWidth": width})
    return n


def window(name, kind, height, children, fields=None, marker=True, title=None, title_name="Title"):
    """A window: a full-screen root holding a centred panel; the underlay dims behind it."""
    body = list(children)
    if title is not None:
        # Clear of the panel's top edge however many lines the title has.
        lines = title.count("\n") + 1
        body.insert(0, caption(title_name, title, TITLE, (0, height / 2 - 80 - 40 * lines),
                               (WINDOW_WIDTH - 80, 80 * lines)))
    components = [full(), dict({"type": kind, "registeredWindow": True, "windowType": 1},
                               **(fields or {})), transition()]
    if marker:
        components.append({"type": "WaitOneFrameAndDeactivate"})
    root = node(name, components, [panel("Panel", (WINDOW_WIDTH, height), children=body)])
    return resolve(root)


def resolve(root):
    """Replaces "@Name" references by paths from the root ("." for the root itself)."""
    paths = {}

    def walk(n, path):
        if n["name"] in paths:
            raise SystemExit("name used twice in " + root["name"] + ": " + n["name"])
        paths[n["name"]] = path
        for child in n.get("children", []):
            walk(child, (path + "/" if path != "." else "") + child["name"])

    walk(root, ".")

    def fix(value):
        if isinstance(value, dict):
            if set(value) == {"ref"} and value["ref"].startswith("@"):
                return ref(paths[value["ref"][1:]])
            return {k: fix(v) for k, v in value.items()}
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value

    return {"format": 1, "root": fix(root)}


def tickets_display(name, position, tint, box=(420, 120)):
    return node(name, [rect(CENTRE, CENTRE, position, box),
                       {"type": "TicketsDisplay", "text": ref("@" + name + "Amount"),
                        "icon": ref("@" + name + "Icon")}], [
        node(name + "Icon", [rect((0, 0.5), (0, 0.5), (60, 0), (100, 100)),
                             dict(image("ticket", tint), preserveAspect=True)]),
        caption(name + "Amount", "0", 64, (250, 0), (260, 100), anchor=(0, 0.5)),
    ])


# The windows of the registry.

def rv_ticket_offer():
    return window("ScreenRVTicketOffer", "ScreenRVTicketOffer", 1000, [
        icon("Ticket", "ticket", (0, 130), 260, SKIP_TICKET),
        caption("Message", "Watch a video and get\na free skip ticket!", BODY, (0, -60), (800, 140)),
        button("ButtonClaim", "CLAIM", (0, -220), label_name="ButtonClaimLabel",
               children=[icon("ButtonClaimAd", "play", (-200, 0), 64)]),
        button("ButtonExit", "NO THANKS", (0, -380), (420, 120), DISABLED, text_size=40,
               angled=False),
    ], {"title": ref("@Title"), "buttonClaim": ref("@ButtonClaim"),
        "buttonClaimLabel": ref("@ButtonClaimLabel"), "buttonExit": ref("@ButtonExit"),
        "buttonExitLabel": ref("@ButtonExitLabel")}, title="SKIP TICKET")


def rv_ticket_free():
    return window("ScreenRVTicketFree", "ScreenRVTicketFree", 820, [
        caption("Message", "A gift for you!", BODY, (0, 170), (800, 80)),
        amount_row("Amount", "ticket", SKIP_TICKET, "+1", "AmountLabel", (0, 0)),
        caption("Hint", "Skip any video ad with it.", SMALL, (0, -120), (800, 60)),
        button("ButtonClaim", "CLAIM", (0, -270)),
    ], {"amountLabel": ref("@AmountLabel"), "buttonClaim": ref("@ButtonClaim"),
        "buttonClaimLabel": ref("@ButtonClaimLabel")}, title="FREE TICKET")


def no_tickets():
    return window("ScreenNoTickets", "ScreenNoTickets", 1000, [
        caption("NoTicketsLabel", "You need 10 race tickets\nto enter a race.", BODY, (0, 200),
                (820, 140)),
        tickets_display("TicketsDisplay", (0, 50), RACE_TICKET),
        button("ButtonClaim", None, (0, -170), (640, 160), children=[
            icon("ButtonClaimAd", "play", (-170, 0), 64),
            caption("ButtonClaimLabel", "GET", BUTTON, (-60, 0), (120, 120)),
            tickets_display("ButtonClaimTickets", (150, 0), RACE_TICKET, (300, 110)),
        ]),
        button("ButtonBack", "BACK", (0, -350), (420, 120), DISABLED, text_size=44, angled=False),
    ], {"noTicketsLabel": ref("@NoTicketsLabel"), "ticketsDisplay": ref("@TicketsDisplay"),
        "buttonClaim": ref("@ButtonClaim"), "buttonClaimLabel": ref("@ButtonClaimLabel"),
        "buttonClaimTickets": ref("@ButtonClaimTickets"), "buttonBack": ref("@ButtonBack"),
        "buttonBackLabel": ref("@ButtonBackLabel")}, title="NO TICKETS")


def no_internet():
    return window("ScreenNoInternet", "ScreenNoInternet", 820, [
        icon("Globe", "globe", (0, 90), 200, SKIP_TICKET),
        caption("Message", "Check your connection\nand try again.", BODY, (0, -90), (800, 140)),
        button("ButtonContinue", "CONTINUE", (0, -260)),
    ], {"buttonContinue": ref("@ButtonContinue")}, title="NO INTERNET")


def no_internet_lock():
    # Covers the game until the network is back: no button, a darker panel.
    return window("ScreenNoInternetLock", "ScreenNoInternetLock", 720, [
        icon("Globe", "globe", (0, 60), 200, SKIP_TICKET),
        caption("Message", "Waiting for the network...", BODY, (0, -150), (800, 80)),
    ], title="NO INTERNET")


def oe_consent():
    return window("ScreenOEConsent", "ScreenOEConsent", 1080, [
        icon("Chest", "chest", (0, 40), 240, COIN),
        caption("Message", "Coins pile up while you are away.", SMALL, (0, -140), (820, 60)),
        button("ButtonContinue", None, (0, -320), (680, 150), children=[
            caption("LabelContinue", "START EARNING!", BUTTON, box=(620, 150))]),
    ], {"buttonContinue": ref("@ButtonContinue"), "labelTitle": ref("@LabelTitle"),
        "labelContinue": ref("@LabelContinue")},
        title="EARN COINS\nWHEN YOU'RE\nNOT PLAYING!", title_name="LabelTitle")


def oe_reward():
    rows = node("Rewards", [rect(CENTRE, CENTRE, (0, 20), (800, 300))], [
        amount_row("RewardCoins", "coin", COIN, "+0", "RewardLabel", (0, 70)),
        node("RewardRVTicket", [rect(CENTRE, CENTRE, (0, -80), (800, 120))], [
            amount_row("RewardTicketRow", "ticket", SKIP_TICKET, "+1", "RewardRVTicketLabel", (0, 0),
                       text_size=72, icon_size=90)]),
    ])
    return window("ScreenOEReward", "ScreenOEReward", 1180, [
        rows,
        button("ButtonClaim", None, (0, -250), (640, 150), children=[
            icon("ButtonClaimAd", "play", (-190, 0), 64),
            caption("LabelClaim", "CLAIM x2", BUTTON, (30, 0), (460, 150))]),
        button("ButtonContinue", None, (0, -420), (420, 120), DISABLED, angled=False, children=[
            caption("LabelContinue", "NO THANKS", 40, box=(380, 120))]),
    ], {"rewardLabel": ref("@RewardLabel"), "rewardCoin": ref("@RewardCoinsIcon"),
        "rewardRVTicket": ref("@RewardRVTicket"), "rewardRVTicketLabel": ref("@RewardRVTicketLabel"),
        "buttonClaim": ref("@ButtonClaim"), "buttonContinue": ref("@ButtonContinue"),
        "labelTitle": ref("@LabelTitle"), "labelClaim": ref("@LabelClaim"),
        "labelContinue": ref("@LabelContinue")},
        title="YOU EARNED COINS\nWHILE YOU WERE\nOFFLINE", title_name="LabelTitle")


# The windows no flow opens yet, complete in their own templates.

def screen_continue():
    return window("ScreenContinue", "ScreenContinue", 700, [
        caption("Message", "Ready for more?", BODY, (0, 20), (800, 100)),
        button("ButtonContinue", "CONTINUE", (0, -200)),
    ], {"buttonContinue": ref("@ButtonContinue")}, marker=False, title="WELL DONE!")


def consent_window():
    return window("ConsentWindow", "ConsentWindow", 1000, [
        icon("Shield", "check", (0, 130), 160, PRIMARY),
        caption("Message", "We use your data to show ads\nand improve the game.", BODY, (0, -40),
                (820, 140)),
        button("ButtonPolicy", "PRIVACY POLICY", (0, -210), (520, 120), PANEL_EDGE, text_size=40,
               angled=False),
        button("ButtonOk", "OK", (0, -370)),
    ], {"buttonPolicy": ref("@ButtonPolicy"), "buttonOk": ref("@ButtonOk")}, marker=False,
        title="YOUR PRIVACY")


def consent_error_window():
    return window("ConsentErrorWindow", "ConsentErrorWindow", 700, [
        icon("Cross", "cross", (0, 60), 140, colour(1, 0, 0)),
        caption("Message", "Your choice could not be saved.", BODY, (0, -80), (820, 80)),
        button("ButtonOk", "OK", (0, -220)),
    ], {"buttonOk": ref("@ButtonOk")}, marker=False, title="SORRY")


def help_change_sphere_window():
    return window("HelpChangeSphereWindow", "HelpChangeSphereWindow", 800, [
        icon("Ball", "ball", (0, 80), 200),
        caption("Message", "Pick another ball in the garage.", BODY, (0, -90), (820, 80)),
        button("ButtonOk", "OK", (0, -250)),
    ], {"buttonOk": ref("@ButtonOk")}, marker=False, title="LET'S CHANGE\nTHE BALL!")


def select_sphere_window():
    return window("SelectSphereWindow", "SelectSphereWindow", 1100, [
        node("Spheres", [rect(CENTRE, CENTRE, (0, -40), (800, 560)),
                         dict(image("panel_small", colour(0, 0, 0, 0.25)), imageType=SLICED)]),
        round_button("ButtonClose", "cross", (380, 480), 120, DEFAULT),
    ], {"buttonClose": ref("@ButtonClose")}, marker=False, title="CHOOSE A BALL")


def sphere_display():
    root = node("SphereDisplay", [
        rect(CENTRE, CENTRE, (0, 0), (240, 240)),
        dict(image("panel", PANEL_EDGE, taps=True), imageType=SLICED),
        {"type": "Button", "targetGraphic": ref("."), "transition": 0},
        {"type": "SphereDisplay", "sphereContainer": ref("@SphereContainer"), "autosizeHotspot": False},
    ], [
        node("SphereContainer", [rect(CENTRE, CENTRE, (0, 0), (180, 180))], [
            icon("Sphere", "ball", (0, 0), 180)]),
    ])
    return resolve(root)


# The garage.

CELL = 180
CELL_GAP = 24
COLUMNS = 4
# The centre of the action area, from the bottom.
ACTION_Y = 330
ROWS = 3


def cell(index):
    name = "Cell%d" % index
    return node(name, [
        rect((0, 1), (0, 1), (0, 0), (CELL, CELL)),
        dict(image("panel_small", colour(1, 1, 1, 0.53), taps=True), imageType=SLICED),
        {"type": "Button", "targetGraphic": ref("@" + name), "transition": 0},
        {"type": "BallsCollectionItem", "button": ref("@" + name),
         "imageBackground": ref("@" + name), "imageBall": ref("@" + name + "Ball"),
         "imageNotification": ref("@" + name + "New"), "imageLocked": ref("@" + name + "Lock"),
         "sphereModel": 0},
    ], [
        icon(name + "Ball", "ball", (0, 0), 150),
        icon(name + "Lock", "lock", (60, -60), 64, active=False),
        node(name + "New", [rect(CENTRE, CENTRE, (70, 70), (56, 56)), image("circle", colour(1, 0, 0))],
             [caption(name + "NewMark", "!", 40, box=(56, 56))], active=False),
    ])


def tab(index, text):
    name = "Tab%d" % index
    return node(name, [
        rect((0, 1), (0, 1), (0, 0), (300, 90), (0, 1)),
        dict(image("panel_small", PANEL_EDGE, taps=True), imageType=SLICED),
        {"type": "Button", "targetGraphic": ref("@" + name), "transition": 0},
        {"type": "TabButton", "tabbedWindow": ref("@Tiers"), "index": index, "button": ref("@" + name),
         "imageBorder": ref("@" + name), "colorSelectedImageBorder": EMPHASIS,
         "colorNotSelectedImageBorder": PANEL_EDGE, "imageBg": ref("@" + name + "Bg"),
         "colorSelectedImageBg": colour(0.26, 0.31, 0.55), "colorNotSelectedImageBg": PANEL,
         "label": ref("@" + name + "Label"), "colorSelectedLabel": WHITE,
         "colorNotSelectedLabel": colour(0.7, 0.74, 0.86)},
    ], [
        node(name + "Bg", [rect((0, 0), (1, 1), (0, 0), (-10, -10)),
                           dict(image("panel_small", PANEL), imageType=SLICED)]),
        caption(name + "Label", text, 40, box=(280, 90)),
    ])


def tiers_and_grid():
    """The tier tabs over a panel holding the cell grid, with the selection frame above it."""
    width = 1000
    grid_height = ROWS * CELL + (ROWS - 1) * CELL_GAP
    return node("Tiers", [
        rect((0.5, 1), (0.5, 1), (0, -200), (width, 90 + grid_height + 60), (0.5, 1)),
        {"type": "TabbedWindow", "tabButtons": [ref("@Tab%d" % i) for i in range(3)],
         "currentSelection": 0},
    ], [
        tab(0, "CLASSIC"), tab(1, "RARE"), tab(2, "EPIC"),
        panel("GridPanel", (width, grid_height + 60), (0, 0), anchor=(0.5, 0), pivot=(0.5, 0),
              children=[
            node("Grid", [
                rect((0.5, 0.5), (0.5, 0.5), (0, 0), (width - 80, grid_height)),
                {"type": "GridLayoutGroup", "cellSize": vec2(CELL, CELL), "spacing": vec2(0, CELL_GAP),
                 "constraint": 1, "constraintCount": COLUMNS, "childAlignment": 1},
                {"type": "BallsCollectionGrid"},
            ], [cell(i) for i in range(COLUMNS * ROWS)]),
            node("Selection", [
                rect((0.5, 0.5), (0.5, 0.5), (0, 0), (CELL + 24, CELL + 24)),
                dict(image("panel_outline", EMPHASIS), imageType=SLICED),
                {"type": "CanvasGroup", "blocksRaycasts": False},
                {"type": "BallsCollectionSelection", "canvasGroup": ref("@Selection")},
            ]),
        ]),
    ])


def doubler_timer(name, position):
    return node(name, [rect(CENTRE, CENTRE, position, (420, 110)),
                       dict(image("pill", PANEL_EDGE), imageType=SLICED),
                       {"type": "UIRoadTripDoublerTimer"}, transition()], [
        icon(name + "Clock", "clock", (-150, 0), 70),
        caption(name + "Label", "x2  0:59:59", 44, (30, 0), (320, 100)),
    ])


def event_panel():
    # Over the action area when shown.
    return node("SeasonDetails", [
        rect((0.5, 0), (0.5, 0), (0, ACTION_Y), (760, 260)),
        dict(image("panel", PANEL_EDGE, taps=True), imageType=SLICED),
        {"type": "UISeasonShopDetailsContainer", "buttonClaim": ref("@SeasonClaim"),
         "buttonExit": ref("@SeasonExit"), "doublerTimer": ref("@SeasonDoubler")},
        transition(),
    ], [
        caption("SeasonTitle", "EVENT BALL", BODY, (0, 80), (700, 70), EMPHASIS),
        button("SeasonClaim", "CLAIM", (-170, -50), (320, 120), text_size=44),
        button("SeasonExit", "LEAVE", (170, -50), (320, 120), DEFAULT, text_size=44),
        doubler_timer("SeasonDoubler", (0, -190)),
    ])


def action_area(y):
    """The buttons the garage state picks for the ball on show; the centre holds one at a time."""
    coin_price = lambda name, label_name: row(name, (380, 60), (0, -28), 10, [
        sized(node(name + "Coin", [rect(CENTRE, CENTRE, (0, 0), (48, 48)), image("coin", COIN)]), 48),
        caption(label_name, "0", 44, box=(200, 60)),
    ])
    return node("ActionArea", [rect((0.5, 0), (0.5, 0), (0, y), (1080, 300))], [
        button("ButtonSelect", "SELECT", (0, 0), (420, 130)),
        button("ButtonTournament", "TOURNAMENT", (0, 0), (520, 130), DEFAULT, text_size=46),
        # Unlock greys out while the coins are too few.
        button("ButtonUnlock", None, (0, 0), (420, 130), greys_out=True, children=[
            caption("ButtonUnlockLabel", "UNLOCK", 44, (0, 28), (380, 60)),
            coin_price("ButtonUnlockPriceRow", "ButtonUnlockPrice")]),
        button("ButtonUnlockOffer", None, (0, 0), (420, 130), DEFAULT, children=[
            caption("ButtonUnlockOfferLabel", "UNLOCK", 44, (0, 28), (380, 60)),
            coin_price("ButtonUnlockOfferPriceRow", "ButtonUnlockOfferPrice"),
            node("OfferTag", [rect(CENTRE, CENTRE, (200, 58), (160, 56)),
                              dict(image("pill", EMPHASIS), imageType=SLICED)], [
                caption("ButtonUnlockOfferOfferLabel", "OFFER", 32, box=(150, 60),
                        tint=colour(0.3, 0.15, 0))])]),
        caption("LabelTournamentInfo", "Reach level 15 to race for this ball", SMALL, (0, -100),
                (1000, 50), EMPHASIS),
        caption("LabelRoadTripInfo", "Finish a road trip to use this ball", SMALL, (0, 100),
                (1000, 50), EMPHASIS),
        button("ButtonRoadTripClaim", "x2 COINS", (0, 0), (420, 130), text_size=48,
               children=[icon("ButtonRoadTripClaimAd", "play", (-160, 0), 56)]),
        doubler_timer("DoublerTimerRoadTrip", (0, 0)),
        node("SocialButtons", [rect(CENTRE, CENTRE, (0, 215), (600, 140)),
                               {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4,
                                "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False}], [
            round_button("ButtonSocialTikTok", "note", (0, 0), 130, colour(0.1, 0.1, 0.12)),
            round_button("ButtonSocialInstagram", "social_camera", (0, 0), 130,
                         colour(0.86, 0.2, 0.5)),
            round_button("ButtonSocialDiscord", "social_chat", (0, 0), 130, colour(0.35, 0.4, 0.95)),
        ]),
    ])


def garage(name, with_grid):
    # The garage camera shows the ball at the same place in both layouts: the arrows flank it, the
    # million badge sits above it (under the grid where there is one).
    preview_y = -1150
    badge_y = -975 if with_grid else -900
    children = []
    if with_grid:
        children.append(tiers_and_grid())
    children += [
        round_button("ButtonPrev", "chevron_left", (-420, preview_y), 140, anchor=(0.5, 1)),
        round_button("ButtonNext", "chevron_right", (420, preview_y), 140, anchor=(0.5, 1)),
        node("BadgeMillion", [rect((0.5, 1), (0.5, 1), (0, badge_y), (420, 80)),
                              dict(image("pill", EMPHASIS), imageType=SLICED)],
             [caption("BadgeMillionLabel", "1 000 000", 46, box=(400, 80), tint=colour(0.3, 0.15, 0)),
              icon("BadgeMillionCoin", "coin", (-170, 0), 56, COIN)], active=False),
        round_button("ButtonLUTGlasses", "glasses", (-110, ACTION_Y + 20), 140,
                     colour(0.55, 0.3, 0.85), anchor=(1, 0)),
        caption("ButtonLUTGlassesLabel", "PUT ON!", SMALL, (-110, ACTION_Y - 80), (220, 50),
                anchor=(1, 0)),
        node("ButtonLUTGlassesTarget", [rect((0.5, 1), (0.5, 1), (0, preview_y + 60), (200, 80))]),
        action_area(ACTION_Y),
        event_panel(),
        button("ButtonExit", "BACK", (250, 110), (380, 120), DEFAULT, anchor=(0, 0), text_size=48),
    ]
    fields = {
        "buttonPrev": "ButtonPrev", "buttonNext": "ButtonNext", "buttonExit": "ButtonExit",
        "buttonExitLabel": "ButtonExitLabel", "buttonSelect": "ButtonSelect",
        "buttonSelectLabel": "ButtonSelectLabel", "buttonTournament": "ButtonTournament",
        "buttonTournamentLabel": "ButtonTournamentLabel", "buttonUnlock": "ButtonUnlock",
        "buttonUnlockLabel": "ButtonUnlockLabel", "buttonUnlockPrice": "ButtonUnlockPrice",
        "buttonUnlockOffer": "ButtonUnlockOffer", "buttonUnlockOfferLabel": "ButtonUnlockOfferLabel",
        "buttonUnlockOfferPrice": "ButtonUnlockOfferPrice",
        "buttonUnlockOfferOfferLabel": "ButtonUnlockOfferOfferLabel",
        "labelTournamentInfo": "LabelTournamentInfo", "labelRoadTripInfo": "LabelRoadTripInfo",
        "buttonRoadTripClaim": "ButtonRoadTripClaim", "doublerTimerRoadTrip": "DoublerTimerRoadTrip",
        "badgeMillion": "BadgeMillion", "uiSeasonShopDetailsContainer": "SeasonDetails",
        "buttonLUTGlasses": "ButtonLUTGlasses", "buttonLUTGlassesLabel": "ButtonLUTGlassesLabel",
        "buttonLUTGlassesTarget": "ButtonLUTGlassesTarget", "socialButtons": "SocialButtons",
        "buttonSocialTikTok": "ButtonSocialTikTok", "buttonSocialInstagram": "ButtonSocialInstagram",
        "buttonSocialDiscord": "ButtonSocialDiscord",
    }
    if with_grid:
        fields.update({"ballsCollectionWindow": "Tiers", "ballsCollectionGrid": "Grid",
                       "ballsCollectionSelection": "Selection"})
    screen = dict({"type": "ScreenBallsCollection"}, **{k: ref("@" + v) for k, v in fields.items()})
    root = node(name, [full(), screen, {"type": "UISHTAlpha", "showDuration": 0.2,
                                        "hideDuration": 0.2},
                       {"type": "WaitOneFrameAndDeactivate"}], children)
    return resolve(root)


TEMPLATES = {
    "ScreenBallsCollection": lambda: garage("ScreenBallsCollection", True),
    "ScreenBallsProgression": lambda: garage("ScreenBallsProgression", False),
    "ScreenRVTicketOffer": rv_ticket_offer,
    "ScreenRVTicketFree": rv_ticket_free,
    "ScreenNoTickets": no_tickets,
    "ScreenNoInternet": no_internet,
    "ScreenNoInternetLock": no_internet_lock,
    "ScreenOEConsent": oe_consent,
    "ScreenOEReward": oe_reward,
    "ScreenContinue": screen_continue,
    "ConsentWindow": consent_window,
    "ConsentErrorWindow": consent_error_window,
    "HelpChangeSphereWindow": help_change_sphere_window,
    "SelectSphereWindow": select_sphere_window,
    "SphereDisplay": sphere_display,
}


def main():
    for name, make in TEMPLATES.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", make())


if __name__ == "__main__":
    main()
