#!/usr/bin/env python3
"""Writes the templates of the windows that close a run:

  Prefabs/UI/ScreenFinish (the finish screen: the level group, the reward block, the multiplier
  bar, the claim button with its coin amount and refill badge, the late no-thanks), its mode
  variants ScreenFinishBanana, ScreenFinishPortals and ScreenFinishRace (the same screen with a
  result line where the level group sits), and the pro-mission and duel results ScreenFinishMission
  and ScreenFinishPVP.

The registry nests them (scripts/ui_registry_template.py, NESTED): the finish screen four times.
The multiplier bar is laid out but switched off on every screen (no flow turns it on). Layouts
are for the 1080x1920 portrait reference in the look of the other reward windows. Run from
anywhere:
    scripts/ui_finish_screens.py [repository root]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_template_parts import colour, find, image, node, rect, ref, write, DISABLED, EMPHASIS, PRIMARY  # noqa: E402
from ui_collection_templates import (BODY, BUTTON, CENTRE, COIN, SKIP_TICKET, SMALL, TITLE,  # noqa: E402
                                     amount_row, button, caption, icon, row, sized, window)
from ui_menu_screens import levels_group  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

HEIGHT = 1500
NAVY = colour(0.16, 0.19, 0.36)
CELL = colour(0.23, 0.27, 0.48)
# The multiplier bar's cells, left to right, and their width.
FACTORS = (2, 3, 5, 3, 2)
CELL_WIDTH, CELL_SPACING = 150, 10
# The refill badge is turned to about -150 degrees by the screen as it rocks with the claim
# button; its face is turned back so it reads upright at the button's rest height.
BADGE_REST = 158


def reward_block():
    # Held from the panel's bottom edge: a level that collects by itself moves the block to a
    # height measured from there (MediatorGameFinish), into the room the hidden buttons leave.
    bottom = (0.5, 0)
    return node("RewardContainer", [rect(bottom, bottom, (0, HEIGHT // 2 + 60), (800, 260))], [
        caption("RewardDescriptionLabel", "COLLECTED", BODY, (0, 80), (800, 70)),
        amount_row("RewardRow", "coin", COIN, "0", "RewardLabel", (0, -40)),
    ])


def multiplier_cell(index, factor):
    name = "Cell%d" % index
    return sized(node(name, [rect(CENTRE, CENTRE, (0, 0), (CELL_WIDTH, 110)),
                             dict(image("panel_small", NAVY), imageType=1),
                             {"type": "UIRewardMultiplierItem"}], [
        node(name + "Face", [rect((0, 0), (1, 1), (0, 0), (-14, -14)),
                             dict(image("panel_small", CELL), imageType=1)], [
            caption(name + "Label", "x%d" % factor, 48, box=(CELL_WIDTH - 20, 90))]),
    ]), CELL_WIDTH)


def multiplier_bar():
    cells = [multiplier_cell(i, f) for i, f in enumerate(FACTORS)]
    width = len(FACTORS) * CELL_WIDTH + (len(FACTORS) - 1) * CELL_SPACING
    return node("RewardMultiplier", [
        rect(CENTRE, CENTRE, (0, -200), (width, 200)),
        {"type": "UIRewardMultiplier", "arrow": ref("@MultiplierArrow"),
         "arrowMaxOffset": width / 2 - 20, "duration": 1, "itemsContainer": ref("@MultiplierCells"),
         "items": [ref("@Cell%d" % i) for i in range(len(FACTORS))],
         "itemsMultipliers": list(FACTORS)},
        {"type": "UISHTScaleWithAlpha", "showDuration": 0.25, "hideDuration": 0.15},
    ], [
        row("MultiplierCells", (width, 110), (0, -30), CELL_SPACING, cells),
        icon("MultiplierArrow", "arrow_down", (0, 70), 70, EMPHASIS),
    ])


def claim_button():
    badge = node("RefillOffer", [rect(CENTRE, CENTRE, (290, 80), (130, 130))], [
        node("RefillBadge", [rect(CENTRE, CENTRE, (0, 0), (130, 130)), image("circle", colour(0.93, 0.16, 0.2))], [
            icon("RefillOfferSphere", "ball", (0, 18), 64),
            caption("RefillOfferLabel", "+0", SMALL, (0, -34), (120, 44)),
        ], rotation=[0, 0, BADGE_REST]),
    ], active=False)
    face = node("ClaimFace", [rect((0, 0), (1, 1))], [
        icon("ButtonClaimAd", "play", (-200, 0), 64),
        caption("ButtonClaimLabel", "CLAIM x2", BUTTON, (30, 0), (440, 150)),
        node("ButtonClaimCoins", [rect(CENTRE, CENTRE, (30, 0), (440, 150))], [
            amount_row("ClaimCoinsRow", "coin", COIN, "0", "ButtonClaimCoinsLabel", (0, 0), 64, 72),
        ], active=False),
    ])
    return button("ButtonClaim", None, (0, -430), (640, 150), children=[face, badge],
                  extra={"moveVertical": True, "moveTarget": ref("@ClaimFace"), "moveOffset": 6})


def finish_fields(extra=None):
    fields = {
        "titleLabel": "TitleLabel", "rewardContainer": "RewardContainer",
        "rewardDescriptionLabel": "RewardDescriptionLabel", "rewardLabel": "RewardLabel",
        "rewardIcon": "RewardRowIcon", "rewardMultiplier": "RewardMultiplier",
        "buttonClaim": "ButtonClaim", "buttonClaimLabel": "ButtonClaimLabel",
        "buttonClaimCoins": "ButtonClaimCoins", "buttonClaimCoinsLabel": "ButtonClaimCoinsLabel",
        "buttonContinue": "ButtonContinue", "buttonContinueLabel": "ButtonContinueLabel",
        "refillOffer": "RefillOffer", "refillOfferSphere": "RefillOfferSphere",
        "refillOfferLabel": "RefillOfferLabel",
    }
    fields.update(extra or {})
    refs = {k: ref("@" + v) for k, v in fields.items()}
    refs.update({"isActiveRewardMultiplier": False, "isActiveMiniGameBonusBoxes": False,
                 "isActiveMiniGameBonusBoxesWheel": False})
    return refs


def finish(name, kind, title, mode_line=None, extra_fields=None):
    body = [reward_block(), multiplier_bar(), claim_button(),
            button("ButtonContinue", "NO THANKS", (0, -610), (420, 120), DISABLED, text_size=40,
                   angled=False)]
    if mode_line is not None:
        body.insert(0, mode_line)
    document = window(name, kind, HEIGHT, body, finish_fields(extra_fields), title=title,
                      title_name="TitleLabel")
    panel = find(document["root"], "Panel")
    if mode_line is None:
        # The level group's references are written as paths; it sits below the title.
        group = levels_group("Panel")
        group["components"][0] = rect((0.5, 1), (0.5, 1), (0, -170), (680, 300), (0.5, 1))
        panel["children"].insert(2, group)
        document["root"]["components"][1]["levelsGroupDisplay"] = ref("Panel/LevelsGroup")
    return document


MODE_Y = 330


def banana():
    line = row("BananaRow", (600, 160), (0, MODE_Y), 24, [
        sized(icon("BananaIcon", "star", (0, 0), 130, EMPHASIS), 130),
        caption("BananaLabel", "0", 110, box=(260, 160)),
    ])
    return finish("ScreenFinishBanana", "ScreenFinishBanana", "RUN FINISHED!", line,
                  {"bananaLabel": "BananaLabel", "bananaIcon": "BananaIcon"})


def portals():
    line = node("PortalsLine", [rect(CENTRE, CENTRE, (0, MODE_Y), (800, 200))], [
        row("RewardPortals", (600, 160), (0, 0), 24, [
            sized(icon("PortalsIcon", "ring", (0, 0), 130, SKIP_TICKET), 130),
            caption("PortalsLabel", "0", 110, box=(260, 160)),
        ]),
        node("RewardChest", [rect(CENTRE, CENTRE, (0, 0), (800, 200))], [
            icon("RewardChestIcon", "chest", (-160, 0), 170, COIN),
            caption("RewardChestLabel", "ALL 9!", 88, (110, 0), (380, 140), tint=EMPHASIS),
        ], active=False),
    ])
    return finish("ScreenFinishPortals", "ScreenFinishPortals", "RUN FINISHED!", line,
                  {"portalsLabel": "PortalsLabel", "portalsIcon": "PortalsIcon",
                   "rewardPortals": "RewardPortals", "rewardChest": "RewardChest"})


def race():
    line = node("RaceLine", [rect(CENTRE, CENTRE, (0, MODE_Y), (800, 200))], [
        icon("RaceCrown", "crown", (-190, 10), 140, EMPHASIS, active=False),
        caption("RaceLabel", "1", 140, (0, 0), (200, 180)),
        caption("RaceSufixLabel", "st", 64, (105, 30), (120, 90), alignment=3),
    ])
    return finish("ScreenFinishRace", "ScreenFinishRace", "RACE FINISHED!", line,
                  {"raceLabel": "RaceLabel", "raceSufixLabel": "RaceSufixLabel", "raceCrown": "RaceCrown"})


def titles(win, lose):
    return [
        node("TitleWin", [rect(CENTRE, CENTRE, (0, 330), (820, 200))], [
            caption("TitleWinLabel", win, TITLE + 8, box=(820, 200), tint=EMPHASIS)]),
        node("TitleLose", [rect(CENTRE, CENTRE, (0, 330), (820, 200))], [
            caption("TitleLoseLabel", lose, TITLE + 8, box=(820, 200), tint=colour(1, 0, 0))], active=False),
    ]


def continues(small_y, big_y):
    return [
        button("ButtonContinueBig", None, (0, big_y), (600, 150), children=[
            caption("LabelContinueBig", "CONTINUE", BUTTON, box=(540, 150))]),
        button("ButtonContinueSmall", None, (0, small_y), (420, 120), DISABLED, angled=False, children=[
            caption("LabelContinueSmall", "NO THANKS", 40, box=(380, 120))]),
    ]


def mission():
    body = titles("MISSION\nACCOMPLISHED!", "MISSION\nFAILED!") + [
        icon("MissionTrophy", "trophy", (0, 60), 260, COIN),
        button("ButtonClaim", None, (0, -200), (640, 150), children=[
            icon("ButtonClaimAd", "play", (-200, 0), 64),
            caption("ButtonClaimLabel", "COMPLETE IT!", BUTTON, (30, 0), (460, 150))]),
    ] + continues(-370, -200)
    return window("ScreenFinishMission", "ScreenFinishMission", 1100, body, {
        k: ref("@" + v) for k, v in {
            "titleWin": "TitleWin", "titleWinLabel": "TitleWinLabel", "titleLose": "TitleLose",
            "titleLoseLabel": "TitleLoseLabel", "buttonClaim": "ButtonClaim",
            "buttonClaimLabel": "ButtonClaimLabel", "buttonContinueSmall": "ButtonContinueSmall",
            "labelContinueSmall": "LabelContinueSmall", "buttonContinueBig": "ButtonContinueBig",
            "labelContinueBig": "LabelContinueBig"}.items()})


def pvp():
    body = titles("YOU WIN !", "YOU LOSE !") + [
        node("Reward", [rect(CENTRE, CENTRE, (0, 70), (800, 260))], [
            caption("RewardDescriptionLabel", "REWARD", BODY, (0, 80), (800, 70)),
            amount_row("RewardRow", "coin", COIN, "0", "RewardLabel", (0, -40)),
        ]),
        caption("LabelClaim", "DOUBLE IT!", SMALL, (0, -110), (600, 50)),
        button("ButtonClaim", None, (0, -220), (640, 150), children=[
            icon("ButtonClaimAd", "play", (-200, 0), 64),
            caption("ButtonClaimLabel", "CLAIM x2", BUTTON, (30, 0), (460, 150))]),
    ] + continues(-390, -220)
    return window("ScreenFinishPVP", "ScreenFinishPVP", 1100, body, {
        k: ref("@" + v) for k, v in {
            "titleWin": "TitleWin", "titleWinLabel": "TitleWinLabel", "titleLose": "TitleLose",
            "titleLoseLabel": "TitleLoseLabel", "reward": "Reward",
            "rewardDescriptionLabel": "RewardDescriptionLabel", "rewardLabel": "RewardLabel",
            "rewardCoin": "RewardRowIcon", "buttonClaimLabel": "ButtonClaimLabel",
            "buttonClaim": "ButtonClaim", "labelClaim": "LabelClaim",
            "buttonContinueSmall": "ButtonContinueSmall", "labelContinueSmall": "LabelContinueSmall",
            "buttonContinueBig": "ButtonContinueBig", "labelContinueBig": "LabelContinueBig"}.items()})


TEMPLATES = {
    "ScreenFinish": lambda: finish("ScreenFinish", "ScreenFinish", "COMPLETED!"),
    "ScreenFinishBanana": banana,
    "ScreenFinishPortals": portals,
    "ScreenFinishRace": race,
    "ScreenFinishMission": mission,
    "ScreenFinishPVP": pvp,
}


def main():
    for name, make in TEMPLATES.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", make())


if __name__ == "__main__":
    main()
