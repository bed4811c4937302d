"""The scenes: what they are built from (piece, props, town, port, landscape), how they are lit (light, bake) and one recipe for each."""
