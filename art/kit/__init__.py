"""The modelling kit every art script builds on. Everything is in game space: x right, y up, z forward, metres, degrees."""
