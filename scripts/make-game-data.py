#!/usr/bin/env python3
"""Writes the game's data set (levels, enemies, heroes, skills, items, ads) under assets/.

The files are plain JSON and may be edited by hand; this script is the designer's starting point
and keeps the numbers of the levels consistent with each other. A file whose content is already
what the script gives is left as it is (its layout too). The config assets filled from design
tables (assets/DesignTables.csv) belong to ringfort-import: they are listed here, never written.

    scripts/make-game-data.py [--check]

--check writes nothing and fails, naming the files, when a run would change or add one.
"""
import csv
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CHECK = sys.argv[1:] == ["--check"]
if sys.argv[1:] and not CHECK:
    sys.exit("usage: scripts/make-game-data.py [--check]")
with open(os.path.join(ROOT, "DesignTables.csv"), newline="") as f:
    IMPORTED = {row["Asset"] for row in csv.DictReader(f)}
written = []
stale = []


def save(path, data):
    full = os.path.join(ROOT, path + ".json")
    try:
        with open(full) as f:
            if json.load(f) == data:
                return
    except (OSError, ValueError):
        pass
    stale.append(path)
    if not CHECK:
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            json.dump(data, f, indent=4)
            f.write("\n")


def write(path, asset_class, asset_id, value=None, use_default=True, listed=True, **extra):
    if path in IMPORTED:
        raise SystemExit(path + " is filled from its design table by ringfort-import")
    data = {"class": asset_class, "Id": asset_id}
    if value is not None or use_default:
        data["UseDefaultValue"] = use_default
        data["DefaultValue"] = value
    data.update(extra)
    save(path, data)
    if listed:
        written.append(path)


def service(path, asset_class):
    write(path, asset_class, "", None, use_default=False)


# Enemies: they walk down from the top of the field and hit the fort once they reach y = -3.
ENEMIES = {
    "grunt": dict(Health=10, MovementSpeed=0.55, Damage=4, AttacksPerSecond=0.5, xp=2, coins=2),
    "runner": dict(Health=6, MovementSpeed=1.1, Damage=3, AttacksPerSecond=0.8, xp=2, coins=2),
    "brute": dict(Health=40, MovementSpeed=0.35, Damage=10, AttacksPerSecond=0.4, xp=6, coins=6),
}
for enemy_id, e in ENEMIES.items():
    write("Battle/Enemies/" + enemy_id.capitalize(), "EnemyConfigReactiveAsset", enemy_id, {
        "Id": enemy_id, "Health": e["Health"], "MovementSpeed": e["MovementSpeed"], "Damage": e["Damage"],
        "AttackRange": -3.0, "AttacksPerSecond": e["AttacksPerSecond"],
        "KillReward": {"intItems": [{"Id": "hero-experience", "Amount": e["xp"]}],
                       "bigNumberItems": [{"Id": "soft-currency", "Amount": e["coins"]}]},
    })


def spawn(enemy_id, weight, worth):
    return {"Id": enemy_id, "Weight": weight, "Worth": worth,
            "XPositionSpawnRange": [-2.2, 2.2], "YPositionSpawnRange": [6.0, 8.0]}


def wave(worth, delay, health, spawns):
    return {"TotalSpawnWorth": worth, "DelayBetweenSpawnsSecondRange": delay,
            "EnemyMaxHealthMultiplier": health, "SpawnableEnemies": spawns}


GENERAL = ["gunner", "flamer", "power", "barrier", "shred", "scorch", "bounty"]
levels = [{}]
for n in range(1, 6):
    scale = 1.0 + 0.25 * (n - 1)
    waves = [{}]
    waves.append(wave(5 + n, [2.0, 3.0], scale, [spawn("grunt", 1, 1)]))
    waves.append(wave(7 + 2 * n, [1.6, 2.6], scale, [spawn("grunt", 3, 1), spawn("runner", 2, 1)]))
    waves.append(wave(10 + 3 * n, [1.4, 2.2], scale,
                      [spawn("grunt", 3, 1), spawn("runner", 2, 1), spawn("brute", 1, 4)]))
    levels.append({"PlayerHealth": 100, "PlayerTapDamage": 4.0, "GeneralSkillChoiceIds": GENERAL,
                   "WaveConfigs": waves})
write("Battle/Levels", "LevelConfigCollectionReactiveAsset", "", {"LevelConfigs": levels})

write("Battle/Heroes/Gunner", "HeroConfigReactiveAsset", "gunner", {
    "Id": "gunner", "DisplayName": "Gunner", "DefaultEnabledSkillIds": ["GunnerProjectileSkill"],
    "LevelUpSkillIds": ["gunner-power", "gunner-more-bullets", "gunner-split"],
    "LevelConfigs": [{"ExpRequired": 0}, {"ExpRequired": 8}, {"ExpRequired": 24}, {"ExpRequired": 48},
                     {"ExpRequired": 80}, {"ExpRequired": 120}],
})
write("Battle/Heroes/Flamer", "HeroConfigReactiveAsset", "flamer", {
    "Id": "flamer", "DisplayName": "Flamer", "DefaultEnabledSkillIds": ["FlamerProjectileSkill"],
    "LevelUpSkillIds": ["flamer-power", "flamer-radius"],
    "LevelConfigs": [{"ExpRequired": 0}, {"ExpRequired": 10}, {"ExpRequired": 30}, {"ExpRequired": 60},
                     {"ExpRequired": 100}],
})

SKILLS = "Battle/Skills/"
for hero, name in (("gunner", "Gunner"), ("flamer", "Flamer")):
    write(SKILLS + name + "Item", "ItemRewardSkillChoiceConfigReactiveAsset", hero, {
        "Id": hero, "DisplayName": name, "Description": "A " + hero + " joins the fort", "Weight": 10,
        "Reward": {"intItems": [{"Id": hero, "Amount": 1}]},
    })
write(SKILLS + "Bounty", "ItemRewardSkillChoiceConfigReactiveAsset", "bounty", {
    "Id": "bounty", "DisplayName": "Bounty", "Description": "25 coins at once", "Weight": 3,
    "Reward": {"bigNumberItems": [{"Id": "soft-currency", "Amount": 25}]},
})
write(SKILLS + "GunnerShot", "GunnerProjectileSkillConfigReactiveAsset", "GunnerProjectileSkill", {
    "Id": "GunnerProjectileSkill", "DisplayName": "Rifle", "Weight": 0, "AttacksPerSecond": 1.6,
    "ProjectileMovementSpeed": 12.0, "ProjectileDamage": 4.0, "MaxTravelDistance": 14.0,
})
write(SKILLS + "FlamerShot", "FlamerProjectileSkillConfigReactiveAsset", "FlamerProjectileSkill", {
    "Id": "FlamerProjectileSkill", "DisplayName": "Fire bomb", "Weight": 0, "AttacksPerSecond": 0.7,
    "ProjectileMovementSpeed": 7.0, "ProjectileDamage": 5.0, "MaxTravelDistance": 12.0,
    "ExplosionDamage": 3.0,
})


def hero_stat(path, skill_id, name, description, stat, values, target, mode):
    level_configs = [{}] + [{"Weight": 6, "StatConfigs": [
        {"StatId": stat, "Value": v, "Target": target, "Mode": mode}]} for v in values]
    write(SKILLS + path, "HeroStatProcessingSkillConfigReactiveAsset", skill_id, {
        "Id": skill_id, "DisplayName": name, "Description": description, "Weight": 6,
        "LevelConfigs": level_configs})


ALL, SELF, ADD, MUL = 2, 1, 1, 2
hero_stat("Power", "power", "Power", "Every hero hits harder", "HeroDamage", [1, 2, 3], ALL, ADD)
hero_stat("GunnerPower", "gunner-power", "Heavy rounds", "The gunner hits harder",
          "GunnerPowerDamageMultiplier", [0.25, 0.5, 0.75], SELF, ADD)
hero_stat("GunnerMoreBullets", "gunner-more-bullets", "More bullets", "One more bullet per shot",
          "GunnerMoreBulletsBulletAmount", [1, 2], SELF, ADD)
hero_stat("GunnerSplit", "gunner-split", "Split bullets", "Bullets split on a hit",
          "GunnerSplitBulletAmount", [2, 3], SELF, ADD)
hero_stat("FlamerPower", "flamer-power", "Hotter fire", "The flamer hits harder", "HeroDamage",
          [1, 2, 3], SELF, ADD)
hero_stat("FlamerRadius", "flamer-radius", "Wide blast", "Bigger explosions", "FlamerExplosionRadius",
          [0.5, 1.0], SELF, ADD)

write(SKILLS + "Barrier", "HealBarrierSkillConfigReactiveAsset", "barrier", {
    "Id": "barrier", "DisplayName": "Barrier", "Description": "Repairs 30% of the fort", "Weight": 8,
    "HealAmountAsPercentageOfMaxHealth": 0.3, "HealthPercentageToBeAvailable": 0.7,
})


def enemy_stat(path, skill_id, name, description, trigger, stat, values, duration, stack, mode):
    level_configs = [{}] + [{"Weight": 5, "StatConfigs": [
        {"StatId": stat, "Value": v, "DurationSeconds": duration, "CanStack": stack, "Mode": mode}]}
        for v in values]
    write(SKILLS + path, "AffectEnemyStatSkillConfigReactiveAsset", skill_id, {
        "Id": skill_id, "DisplayName": name, "Description": description, "Weight": 5,
        "DamageSourceIdToTrigger": trigger, "LevelConfigs": level_configs})


enemy_stat("Shred", "shred", "Shred", "Gunner hits make enemies take more damage", "GunnerProjectileSkill",
           "EnemyGunnerDamageVulnerability", [0.25, 0.5], 2.0, False, MUL)
enemy_stat("Scorch", "scorch", "Scorch", "Fire bombs set enemies burning", "FlamerProjectileSkill",
           "FlamerBurnDamagePerTick", [1, 2], 3.0, False, ADD)

# Items and how they are shown.
ITEMS = [
    ("soft-currency", "coin", "coins", "Spent on upgrades", "coin", (1.0, 0.8, 0.25)),
    ("hard-currency", "gem", "gems", "Bought in the shop", "gem", (0.45, 0.8, 1.0)),
    ("match-currency", "ticket", "tickets", "Won in matches", "ticket", (0.95, 0.5, 0.6)),
    ("hero-experience", "experience point", "experience", "Levels up the heroes", "xp", (0.6, 1.0, 0.5)),
    ("gunner", "gunner", "gunners", "A hero with a rifle", "gunner", (0.8, 0.75, 0.6)),
    ("flamer", "flamer", "flamers", "A hero with fire bombs", "flamer", (1.0, 0.5, 0.2)),
    ("energy", "energy", "energy", "Refills over time", "energy", (0.55, 0.95, 0.3)),
]
for item_id, singular, plural, description, tag, colour in ITEMS:
    write("Inventory/Presentation/" + item_id, "InventoryItemPresentationConfigReactiveAsset", item_id, {
        "TypeId": item_id, "Singular": singular, "Plural": plural, "Description": description,
        "TextSpriteTag": tag, "PrimaryPresentationColor": {"r": colour[0], "g": colour[1], "b": colour[2], "a": 1.0},
    })
write("Inventory/StartingInventory", "StartingInventoryConfigReactiveAsset", "", {
    "StartingInventory": {"intItems": [{"Id": "hard-currency", "Amount": 20}],
                          "bigNumberItems": [{"Id": "soft-currency", "Amount": 100}]}})

for ad_id, name in (("InstantIncome", "Instant income"), ("IncomeBuff", "Income buff"),
                    ("DoubleIdleIncome", "Double idle income")):
    write("Ads/" + ad_id, "RewardedAdReactiveAsset", ad_id, None, use_default=False, Name=name,
          adIdAndroid="ringfort-rewarded-" + ad_id.lower(), adIdIOS="ringfort-rewarded-ios-" + ad_id.lower())

# Store products (their ids are those of assets/Services/StoreCatalogue.json), the shop's offers,
# idle income and the advert placements.
write("InAppPurchases/NoAds", "NonConsumableInAppPurchaseReactiveAsset", "com.hollowpine.template.noads", None,
      use_default=False, SaveIsPurchasedLocally=True)
GEM_PACKS = (("GemsSmall", "com.hollowpine.ringfort.gems.small", "Pouch of gems", 80),
             ("GemsMedium", "com.hollowpine.ringfort.gems.medium", "Bag of gems", 220),
             ("GemsLarge", "com.hollowpine.ringfort.gems.large", "Chest of gems", 500))
for path, product_id, _, _ in GEM_PACKS:
    write("InAppPurchases/" + path, "ConsumableInAppPurchaseReactiveAsset", product_id, None, use_default=False)
# Made a product only when the battle passes are installed, so out of the runner's list.
write("InAppPurchases/BattlePassPremium", "ConsumableInAppPurchaseReactiveAsset",
      "com.hollowpine.ringfort.battlepass.premium", None, use_default=False, listed=False)
write("Shop/ShopConfig", "ShopConfigReactiveAsset", "", {
    "NoAdsOffer": {"Title": "No adverts", "NonConsumableInAppPurchase": "InAppPurchases/NoAds"},
    "HardCurrencyOffers": [{"Title": title, "ConsumableInAppPurchase": "InAppPurchases/" + path,
                            "Rewards": {"intItems": [{"Id": "hard-currency", "Amount": gems}]}}
                           for path, _, title, gems in GEM_PACKS]})
write("IdleIncome/IdleIncomeConfig", "IdleIncomeConfigReactiveAsset", "",
      {"MaxIdleTimeSeconds": 8 * 3600, "MinIdleTimeSeconds": 5 * 60})
write("Ads/TimedAdPlacementManagerConfig", "TimedAdPlacementManagerConfigReactiveAsset", "",
      {"InitialDelayRangeInSeconds": [60, 90], "AdFrequencyRangeInSeconds": [120, 180]})
write("Ads/IncomeBuffConfig", "IncomeBuffAdPlacementConfigReactiveAsset", "",
      {"AddedTimePerAdInSeconds": 300, "MaxActiveTimeInSeconds": 1800, "IncomeMultiplier": 2})
write("Energy/EnergyConfig", "EnergyConfigReactiveAsset", "",
      {"NewPlayerStartingEnergy": 5, "MaxEnergy": 5, "EnergyRechargeTimeSeconds": 1800, "StartLevelEnergyCost": 1})
DAILY_REWARDS = (("soft-currency", 100), ("hard-currency", 2), ("soft-currency", 250), ("hard-currency", 5),
                 ("soft-currency", 500), ("hard-currency", 10), ("hard-currency", 25))
write("DailyLoginRewards/DailyLoginRewardsConfig", "DailyLoginRewardsConfigReactiveAsset", "", {
    "Rewards": [{("bigNumberItems" if item == "soft-currency" else "intItems"): [{"Id": item, "Amount": amount}]}
                for item, amount in DAILY_REWARDS]})

# The service slots through which scenes reach what the start-up binds.
for path, cls in (("Services/LevelController", "LevelControllerReactiveAsset"),
                  ("Services/LevelWaveController", "LevelWaveControllerReactiveAsset"),
                  ("Services/AttacksController", "AttacksControllerReactiveAsset"),
                  ("Services/HeroSpawnController", "HeroSpawnControllerReactiveAsset"),
                  ("Services/SkillChoiceController", "SkillChoiceControllerReactiveAsset"),
                  ("Services/AcceptTermsOfServiceController", "AcceptTermsOfServiceControllerReactiveAsset"),
                  ("Services/OverlayTextController", "OverlayTextControllerReactiveAsset"),
                  ("Services/TooltipController", "TooltipControllerReactiveAsset"),
                  ("Services/RewardsPopUpController", "RewardsPopUpControllerReactiveAsset"),
                  ("Services/Inventory", "InventoryItemCollectionReactiveAsset"),
                  ("Services/InventoryItemPresentationProvider", "InventoryItemPresentationProviderReactiveAsset"),
                  ("Services/PooledReferenceManager", "PooledReactiveAssetReferenceComponentsManagerReactiveAsset"),
                  ("Services/RateAppPopUpController", "RateAppPopUpControllerReactiveAsset"),
                  ("Services/SignInService", "SignInServiceReactiveAsset"),
                  ("Energy/EnergySystem", "EnergySystemReactiveAsset"),
                  # Its projectile templates come from the game's scene code.
                  ("Battle/ProjectileFactory", "ProjectileFactoryReactiveAsset")):
    service(path, cls)

# The loaders of the pop-ups that unload themselves, by scene name.
for scene in ("s_GameWonPopup", "s_GameLostPopup", "s_SkillChoicePopUp"):
    write("Scenes/" + scene, "SceneLoaderReactiveAsset", scene, None, use_default=False)

write("Energy/EnergyFlyingIcons", "FlyingIconsControllerReactiveAsset", "EnergyFlyingIconsController", None,
      use_default=False)
write("BattlePass/SeasonPassController", "BattlePassControllerReactiveAsset", "SeasonPass", None, use_default=False)
service("LuckyDraw/LuckyDrawController", "LuckyDrawControllerReactiveAsset")
written += sorted(IMPORTED)

# The runner's list is in binding order. Assets listed after the first data set shipped keep the
# place they were given: the lucky draw's beside the energy's, the ones written below at the end.
LUCKY_DRAW = ["LuckyDraw/LuckyDrawConfig", "LuckyDraw/LuckyDrawController"]
runner = sorted(path for path in written if path not in LUCKY_DRAW)
at = runner.index("Inventory/Presentation/energy") + 1
runner[at:at] = LUCKY_DRAW
written = []
for path, cls, asset_id in (
        ("Services/AudioController", "AudioControllerReactiveAsset", ""),
        ("Services/HapticsEnabledController", "HapticsEnabledControllerReactiveAsset", ""),
        ("Services/IdleIncomeController", "IdleIncomeControllerReactiveAsset", ""),
        ("Services/ShopController", "ShopControllerReactiveAsset", ""),
        ("Services/SoftCurrencyFlyingIcons", "FlyingIconsControllerReactiveAsset", "soft-currency"),
        ("Services/HardCurrencyFlyingIcons", "FlyingIconsControllerReactiveAsset", "hard-currency"),
        ("Services/CelebrateScreenEffect", "ScreenEffectReactiveAsset", "Celebrate"),
        ("Scenes/s_IdlePopUp", "SceneLoaderReactiveAsset", "s_IdlePopUp"),
        ("Scenes/s_SettingsPopUp", "SceneLoaderReactiveAsset", "s_SettingsPopUp"),
        ("Scenes/s_ShopPage", "SceneLoaderReactiveAsset", "s_ShopPage"),
        ("Scenes/s_RewardsPopUp", "SceneLoaderReactiveAsset", "s_RewardsPopUp"),
        ("Scenes/s_NoAdsOfferPopUp", "SceneLoaderReactiveAsset", "s_NoAdsOfferPopUp"),
        ("Scenes/s_EmptyPage", "SceneLoaderReactiveAsset", "s_EmptyPage"),
        ("Scenes/s_BattlePassPage", "SceneLoaderReactiveAsset", "s_BattlePassPage"),
        ("Scenes/s_PremiumBattlePassPopUp", "SceneLoaderReactiveAsset", "s_PremiumBattlePassPopUp"),
        ("Scenes/s_LuckyDrawScreen", "SceneLoaderReactiveAsset", "s_LuckyDrawScreen"),
        ("Scenes/s_LuckyDrawProbabilitiesPopUp", "SceneLoaderReactiveAsset", "s_LuckyDrawProbabilitiesPopUp"),
        ("Services/TimedAdPlacementManager", "TimedAdPlacementManagerReactiveAsset", ""),
        ("Services/IncomeBuffAdPlacement", "IncomeBuffAdPlacementReactiveAsset", ""),
        ("Services/TimeProvider", "TimeProviderReactiveAsset", "")):
    write(path, cls, asset_id, None, use_default=False)

save("Bootstrapping/ProjectBootstrapRunner", {
    "class": "ProjectBootstrapRunner", "reactiveAssets": ["ReactiveAssets/SignalBus"] + runner + written,
    "bootstrapEntry": "Bootstrapping/BootstrapProject"})
if CHECK and stale:
    sys.exit("scripts/make-game-data.py would change: " + ", ".join(stale))
