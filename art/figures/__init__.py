"""The soldier, seen whole and in first person: skeletons, clothes, clips and pictures."""
