// Shared test set-up for the front end's Vitest suites.
import "fake-indexeddb/auto";
import { configure } from "@testing-library/react";
import { holdTables } from "../i18n/loadedTables";
import { tables } from "../i18n/tables";

// The page loads its locale's table before the first render; the suites render with every table at hand.
holdTables(tables);

// How long findBy and waitFor wait for what a page shows: a bound against a page that never shows it,
// not a measure of speed, so it leaves room for a machine busy with other work.
configure({ asyncUtilTimeout: 5_000 });
