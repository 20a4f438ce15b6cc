// The page's bridge to the shell.
