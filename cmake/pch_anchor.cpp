// The precompiled header's own translation unit: the target that builds the header needs one.
