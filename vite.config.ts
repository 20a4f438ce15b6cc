// How the front end is built and its unit tests run: one Vite root for the page, the workers and Vitest.
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { localeChunkName, pageLocaleTables } from "./scripts/localeTablesPlugin";

// The built front end goes to dist/, which the asset packer compresses into the executable.
export default defineConfig({
  root: "web",
  publicDir: "public",
  plugins: [react(), tailwindcss(), pageLocaleTables()],
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    target: "es2022",
    sourcemap: false,
    chunkSizeWarningLimit: 4096,
    rolldownOptions: {
      output: {
        chunkFileNames: (chunk) => `assets/${localeChunkName(chunk.facadeModuleId) ?? "[name]"}-[hash].js`,
        // The libraries the first screen needs apart from the page's own code: the first route fetches
        // and compiles the pieces side by side, and an edit of the page leaves their chunks (and their
        // compressed streams in the asset pack's cache) unchanged. No catch-all group: one would pull
        // every library of every lazily loaded page into the first load.
        codeSplitting: {
          groups: [
            { name: "react", test: /node_modules[\\/](react|react-dom|scheduler)[\\/]/, priority: 2 },
            { name: "router", test: /node_modules[\\/]react-router[\\/]/, priority: 2 },
            // The QR decoder only loads when a scanner first reads a frame.
            { name: "jsqr", test: /node_modules[\\/]jsqr[\\/]/, priority: 2 },
            // The on-device model's library (and its logger) is several megabytes the page fetches only
            // when an on-device model is wanted.
            { name: "web-llm", test: /node_modules[\\/](@mlc-ai[\\/]web-llm|loglevel)[\\/]/, priority: 3 },
            // The country, state and city tables are megabytes of data only the location pickers read.
            { name: "regions", test: /node_modules[\\/]country-state-city[\\/]/, priority: 2 },
          ],
        },
      },
    },
  },
  worker: { format: "es" },
  test: {
    root: ".",
    include: ["web/**/*.test.{ts,tsx}", "standins/**/*.test.ts", "manifest/**/*.test.ts", "lint/**/*.test.ts", "scripts/**/*.test.ts"],
    environment: "happy-dom",
    setupFiles: ["web/test/setup.ts"],
    restoreMocks: true,
    // A guard against a test that never ends, not a measure of speed: tests of whole pages take
    // several seconds on a machine busy with other work.
    testTimeout: 20_000,
  },
});
