// The test runner's settings for the end-to-end suites, apart from the unit tests' own.
import { defineConfig } from "vitest/config";

// End-to-end suites: real app windows and browsers, one at a time (the app is single-instance).
export default defineConfig({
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
