"""The modelling kit that every art script builds on. It works in game space: x right, y up, z forward, metres."""
