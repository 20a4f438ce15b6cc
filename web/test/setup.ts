// Shared test set-up for the front end's Vitest suites.
import "fake-indexeddb/auto";
import { holdTables } from "../i18n/loadedTables";
import { tables } from "../i18n/tables";

// The page loads its locale's table before the first render; the suites render with every table at hand.
holdTables(tables);
