// Lint rules for the TypeScript of the page, the end-to-end suites and the stand-in server.
import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import { directStorage, houseRules, systemDialog, jsonRequestByHand, localeFormat, rawCommand } from "./lint/frontEndRules.js";


// Gateways: only web/native touches the bridge, only web/api calls fetch, only web/platform.ts
// reads the user agent. Every promise is handled.
export default tseslint.config(
  { ignores: ["dist", "build", "node_modules", "web/public", "**/*.js", "!native/shell/gtk/webview/bridge*.js", "!lint/*.js"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  // The bridge's halves are classic scripts the shell injects before any page script runs.
  {
    files: ["native/shell/gtk/webview/bridge*.js"],
    languageOptions: { sourceType: "script", globals: globals.browser },
    rules: { "no-implicit-globals": "error", strict: ["error", "function"] },
  },
  { files: ["lint/*.js"], languageOptions: { globals: globals.node } },
  {
    files: ["**/*.{ts,tsx}"],
    languageOptions: {
      globals: { ...globals.browser, ...globals.node },
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    plugins: { "react-hooks": reactHooks },
    rules: {
      "@typescript-eslint/no-floating-promises": "error",
      "@typescript-eslint/no-misused-promises": ["error", { checksVoidReturn: { attributes: false } }],
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "warn",
    },
  },
  {
    files: ["web/**/*.{ts,tsx}"],
    ignores: ["web/api/**", "web/test/**", "web/**/*.test.{ts,tsx}", "web/workers/**", "web/sw/**"],
    rules: {
      "no-restricted-globals": ["error", { name: "fetch", message: "Call the server through web/api." }],
    },
  },
  {
    files: ["web/**/*.{ts,tsx}"],
    ignores: ["web/native/**", "web/platform.ts", "web/test/**", "web/**/*.test.{ts,tsx}"],
    rules: { "no-restricted-properties": ["error", { object: "window", property: "__QUVO_IPC__", message: "Call the shell through web/native." }, { object: "navigator", property: "userAgent", message: "Ask web/platform.ts." }] },
  },
  {
    files: ["web/**/*.{ts,tsx}"],
    ignores: ["web/test/**", "web/**/*.test.{ts,tsx}"],
    plugins: { quvo: houseRules },
    rules: {
      "quvo/through-index": "error",
      "quvo/no-silent-fallback": "error",
      "quvo/awaited-calls": "error",
      "no-restricted-syntax": ["error", directStorage, systemDialog, rawCommand, localeFormat, ...jsonRequestByHand],
    },
  },
  // The server gateway is where JSON requests are written.
  { files: ["web/api/**/*.{ts,tsx}"], ignores: ["web/**/*.test.{ts,tsx}"], rules: { "no-restricted-syntax": ["error", directStorage, systemDialog, rawCommand, localeFormat] } },
  { files: ["web/native/**/*.ts"], ignores: ["web/**/*.test.ts"], rules: { "no-restricted-syntax": ["error", directStorage, systemDialog, localeFormat, ...jsonRequestByHand] } },
  { files: ["web/i18n/**/*.ts"], ignores: ["web/**/*.test.ts"], rules: { "no-restricted-syntax": ["error", directStorage, systemDialog, rawCommand, ...jsonRequestByHand] } },
  { files: ["web/storage/**/*.ts"], ignores: ["web/**/*.test.ts"], rules: { "no-restricted-syntax": "off" } },
  { files: ["web/native/**/*.ts"], rules: { "no-restricted-properties": ["error", { object: "navigator", property: "userAgent", message: "Ask web/platform.ts." }] } },
  { files: ["web/platform.ts"], rules: { "no-restricted-properties": ["error", { object: "window", property: "__QUVO_IPC__", message: "Call the shell through web/native." }] } },
);
