#!/usr/bin/env python3
"""Writes the templates of the tournament's finish windows:

  Prefabs/UI/ScreenFinishRacesLeaderboard (the race result, the podium, the eight-row ranking the
  player climbs and the coin and star streams) and ScreenFinishRacesStarsWinner (the winners and
  the podium reward).

The leaderboard's rows, podium and time left are the shared pieces of
scripts/ui_leaderboard_screens.py. The registry nests the two windows (scripts/ui_registry_template.py,
NESTED). Layouts are for the 1080x1920 portrait reference. Run from anywhere:
    scripts/ui_race_finish_screens.py [repository root]
"""
import copy
import json
import os
import sys

from ui_template_parts import colour, image, node, rect, ref, write
from ui_menu_screens import (BLUE, BODY, COIN, GREEN, ORANGE, RED, SMALL, YELLOW, angled_button, caption,
                             centred, icon, reroot, round_button, window)
from ui_leaderboard_screens import (leaderboard_fields, leaderboard_rows, podium, podium_fields, tickets_title,
                                    time_left)

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
C = ROOT + "/content"

STAR = colour(1.0, 0.86, 0.2)
CLEAR = colour(1, 1, 1, 0)


def amount_row(name, sprite, tint, position, text="0"):
    """An icon beside its amount; a rebuild of the row follows the amount's width."""
    amount = caption("Label", text, BODY, box=(120, 64))
    amount["components"].append({"type": "ContentSizeFitter", "horizontalFit": 2})
    return node(name, [centred(position, (300, 80)),
                       {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": 4,
                        "childForceExpandWidth": False, "childForceExpandHeight": False,
                        "childControlWidth": False, "childControlHeight": False}], [
        node("Icon", [centred((0, 0), (70, 70)), dict(image(sprite, tint), preserveAspect=True)]),
        amount,
    ])


def stream(name, target=None, material=None):
    """A copy of the small coin stream, aimed at the layout's target (none: set per use), in the
    look of the material."""
    with open(C + "/Prefabs/UI/CoinParticlesSmall.object.json") as f:
        n = copy.deepcopy(json.load(f)["root"])
    n["name"] = name
    for component in n["components"]:
        if component["type"] == "ParticleSystem" and material:
            component["materials"] = [{"resource": material}]
        if component["type"] == "CoinParticles" and target:
            component["target"] = ref(target)
    return n


def finish_leaderboard():
    p = "ScreenFinishRacesLeaderboard/Panel"
    results = node("Results", [centred((0, 620), (960, 300))], [
        icon("Crown", "crown", 90, (-300, 115), YELLOW, active=False),
        # The suffix follows the place's right edge whatever its width.
        caption("Place", "1", 150, (-330, 0), (200, 170), alignment=5),
        caption("Sufix", "st", 60, (-185, 30), (90, 70), alignment=3),
        amount_row("Coins", "coin", COIN, (100, 90)),
        amount_row("Tickets", "ticket", BLUE, (100, 0)),
        amount_row("Stars", "star", STAR, (100, -90)),
        icon("RewardSphere", "ball", 120, (380, 0), active=False),
    ])
    race = angled_button(p, "ButtonRace", "RACE", GREEN, (220, -835), (380, 120), children=[
        node("Price", [centred((120, 0), (130, 60)),
                       {"type": "TicketsDisplay", "text": ref(p + "/ButtonRace/Price/Amount"),
                        "icon": ref(p + "/ButtonRace/Price/Icon")}], [
            icon("Icon", "ticket", 44, (-30, 0), BLUE), caption("Amount", "10", SMALL, (25, 0), (70, 44))])])
    # The caption makes room for the price beside it.
    race["children"][0]["components"][0]["anchoredPosition"]["x"] = -50
    exit_button = round_button(p, "ButtonExit", "cross", RED, (70, -70), 110, anchors=((0, 1), (0, 1)))
    exit_button["children"].append(caption("Label", "", SMALL, active=False))
    kids = [
        tickets_title(p, (-140, -190)), results, time_left(p, (0, 445)), podium(p, (0, 190)),
        leaderboard_rows(p, (0, -310)),
        # Where the coins fly: the coin counter's corner of the screen.
        node("CoinsTarget", [rect((0, 1), (0, 1), (120, -40), (80, 80))]),
        angled_button(p, "ButtonClaim", "CLAIM", GREEN, (0, -700), (500, 130)),
        angled_button(p, "ButtonContinue", "CONTINUE", ORANGE, (-220, -835), (380, 120)),
        race, exit_button,
    ]
    for k in kids:
        reroot(k, "ScreenFinishRacesLeaderboard/")
    q = "Panel"
    fields = {
        "buttonClaim": ref(q + "/ButtonClaim"), "buttonClaimLabel": ref(q + "/ButtonClaim/Label"),
        "buttonContinue": ref(q + "/ButtonContinue"), "buttonContinueLabel": ref(q + "/ButtonContinue/Label"),
        "buttonRace": ref(q + "/ButtonRace"), "buttonRaceLabel": ref(q + "/ButtonRace/Label"),
        "buttonRaceTickets": ref(q + "/ButtonRace/Price"),
        "buttonExit": ref(q + "/ButtonExit"), "buttonExitLabel": ref(q + "/ButtonExit/Label"),
        "ticketsDisplayTitle": ref(q + "/Tickets"), "rewardSphere": ref(q + "/Results/RewardSphere"),
        "resultsPlace": ref(q + "/Results/Place"), "resultsPlaceSufix": ref(q + "/Results/Sufix"),
        "resultsPlaceCrown": ref(q + "/Results/Crown"),
        "resultsCoinsLabel": ref(q + "/Results/Coins/Label"), "resultsCoinsIcon": ref(q + "/Results/Coins/Icon"),
        "resultsTicketsLabel": ref(q + "/Results/Tickets/Label"),
        "resultsTicketsIcon": ref(q + "/Results/Tickets/Icon"),
        "resultsStarsLabel": ref(q + "/Results/Stars/Label"), "resultsStarsIcon": ref(q + "/Results/Stars/Icon"),
        "timeLabel": ref(q + "/TimeLeft/Label"),
        "coinParticlesSmall": ref("CoinParticlesSmall"), "starParticlesSmall": ref("StarParticlesSmall"),
    }
    fields.update(podium_fields(q))
    fields.update(leaderboard_fields(q))
    document = window("ScreenFinishRacesLeaderboard", (1000, 1860), kids, "ScreenFinishRacesLeaderboard", fields,
                      "TOURNAMENT")
    # Over the panel: the coins fly to the corner, the stars (aimed per climb) to the player's row.
    document["root"]["children"] += [stream("CoinParticlesSmall", q + "/CoinsTarget"),
                                     stream("StarParticlesSmall", material="Materials/UIParticle_Star")]
    return document


def stars_winner():
    p = "ScreenFinishRacesStarsWinner/Panel"
    rewards = node("Rewards", [rect((0.5, 0.3), (0.5, 0.3), (0, 16), (840, 120))], [
        amount_row("Coins", "coin", COIN, (-280, 0)),
        amount_row("Tickets", "ticket", BLUE, (0, 0)),
        amount_row("RVTickets", "ticket", YELLOW, (280, 0)),
    ])
    kids = [
        caption("Subtitle", "THE TOURNAMENT IS OVER!", BODY, (0, 420), (800, 60)),
        podium(p, (0, 180)),
        icon("RewardSphere", "ball", 150, (0, -110), active=False),
        icon("RewardSphereCollect", "check", 70, (70, -160), GREEN, active=False),
        rewards,
        angled_button(p, "ButtonContinue", "CONTINUE", GREEN, (0, -480), (460, 130)),
    ]
    for k in kids:
        reroot(k, "ScreenFinishRacesStarsWinner/")
    q = "Panel"
    fields = {"buttonContinue": ref(q + "/ButtonContinue"), "buttonContinueLabel": ref(q + "/ButtonContinue/Label"),
              "rewardSphere": ref(q + "/RewardSphere"), "rewardSphereCollect": ref(q + "/RewardSphereCollect"),
              "rewardsContainer": ref(q + "/Rewards"),
              "rewardCoinsLabel": ref(q + "/Rewards/Coins/Label"), "rewardCoinsIcon": ref(q + "/Rewards/Coins/Icon"),
              "rewardTicketsLabel": ref(q + "/Rewards/Tickets/Label"),
              "rewardTicketsIcon": ref(q + "/Rewards/Tickets/Icon"),
              "rewardRVTicketsLabel": ref(q + "/Rewards/RVTickets/Label"),
              "rewardRVTicketsIcon": ref(q + "/Rewards/RVTickets/Icon")}
    fields.update(podium_fields(q))
    return window("ScreenFinishRacesStarsWinner", (960, 1200), kids, "ScreenFinishRacesStarsWinner", fields,
                  "WINNERS")


def main():
    documents = {"ScreenFinishRacesLeaderboard": finish_leaderboard(),
                 "ScreenFinishRacesStarsWinner": stars_winner()}
    for name, document in documents.items():
        write(C + "/Prefabs/UI/" + name + ".object.json", document)


if __name__ == "__main__":
    main()
