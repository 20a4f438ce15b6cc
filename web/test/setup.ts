// Shared test set-up for the front end's Vitest suites.
import "fake-indexeddb/auto";
