"""Pictures of what the store and the rewards hand out."""
