// How the front end is built and its unit tests run: one Vite root for the page, the workers and Vitest.
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

// The built front end goes to dist/, which the asset packer compresses into the executable.
export default defineConfig({
  root: "web",
  publicDir: "public",
  plugins: [react(), tailwindcss()],
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    target: "es2022",
    sourcemap: false,
    chunkSizeWarningLimit: 4096,
    rolldownOptions: {
      output: {
        // The libraries apart from the page's own code: the first route fetches and compiles the
        // pieces side by side, and an edit of the page leaves their chunks (and their compressed
        // streams in the asset pack's cache) unchanged.
        codeSplitting: {
          groups: [
            { name: "react", test: /node_modules[\\/](react|react-dom|scheduler)[\\/]/, priority: 2 },
            { name: "router", test: /node_modules[\\/]react-router[\\/]/, priority: 2 },
            // The QR decoder only loads when a scanner first reads a frame, so it stays out of "vendor".
            { name: "jsqr", test: /node_modules[\\/]jsqr[\\/]/, priority: 2 },
            // The on-device model's library (and its logger) is several megabytes the page fetches only
            // when an on-device model is wanted; in the shared group it would load with the first route.
            { name: "web-llm", test: /node_modules[\\/](@mlc-ai[\\/]web-llm|loglevel)[\\/]/, priority: 3 },
            { name: "vendor", test: /node_modules[\\/]/, priority: 1 },
          ],
        },
      },
    },
  },
  worker: { format: "es" },
  test: {
    root: ".",
    include: ["web/**/*.test.{ts,tsx}", "standins/**/*.test.ts", "manifest/**/*.test.ts", "lint/**/*.test.ts"],
    environment: "happy-dom",
    setupFiles: ["web/test/setup.ts"],
    restoreMocks: true,
  },
});
