"""The effect recipes, by sound name. Importing a module registers its recipes."""

from studio.effect import EFFECTS

from . import action, chicks, interface, rewards

__all__ = ["EFFECTS", "action", "chicks", "interface", "rewards"]
