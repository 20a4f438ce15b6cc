// The test runner's settings for the end-to-end suites, apart from the unit tests' own.
import { defineConfig } from "vitest/config";
import { pageLocaleTables } from "../scripts/localeTablesPlugin";

// End-to-end suites: real app windows and browsers, one at a time (the app is single-instance).
// Suites that run the page's own modules in Node (the talk stream page, the store) load its texts
// through the same split translation tables as the build.
export default defineConfig({
  plugins: [pageLocaleTables()],
  test: {
    root: ".",
    include: ["e2e/**/*.e2e.ts"],
    environment: "node",
    testTimeout: 90_000,
    hookTimeout: 90_000,
    fileParallelism: false,
    maxWorkers: 1,
  },
});
