// The page's own log lines beyond the dropped failures: what it did (an update installed, a session
// renewed) and what went wrong loudly (a page that crashed). Only web/logging writes to the console.
type Level = "info" | "warn" | "error";

function write(level: Level, text: string, details: readonly unknown[]): void {
  console[level](text, ...details);
}

export const pageLog = {
  info: (text: string, ...details: unknown[]): void => write("info", text, details),
  warn: (text: string, ...details: unknown[]): void => write("warn", text, details),
  error: (text: string, ...details: unknown[]): void => write("error", text, details),
};
