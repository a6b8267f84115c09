// The helper the probe beside it includes; its contents do not matter.
