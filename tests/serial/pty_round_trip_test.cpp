// placeholder until the host lines exist
