// The four desktop commands of the brief, run in parallel, each under its own time limit: a command
// that fails or is too slow gives its empty answer, so no connector can hold the page.
import type { DesktopAnswers } from "./assembleBrief";
import { reportDropped } from "../../logging";

export interface BriefCommands {
  calendarEvents(): Promise<string>;
  reminders(): Promise<string>;
  unreadMail(): Promise<string>;
  battery(): Promise<string>;
}

export const kListLimitMs = 4000;
export const kBatteryLimitMs = 2000;

function withinLimit(run: () => Promise<string>, limitMs: number, fallback: string): Promise<string> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(fallback), limitMs);
    const settle = (answer: string) => {
      clearTimeout(timer);
      resolve(answer);
    };
    // A command that throws before returning its promise is a failure like any other.
    Promise.resolve()
      .then(run)
      .then(settle, (error: unknown) => settle(reportDropped("desktopAnswers: withinLimit", fallback)(error)));
  });
}

export async function gatherDesktopAnswers(commands: BriefCommands): Promise<DesktopAnswers> {
  const [calendar, reminders, mail, battery] = await Promise.all([
    withinLimit(() => commands.calendarEvents(), kListLimitMs, "[]"),
    withinLimit(() => commands.reminders(), kListLimitMs, "[]"),
    withinLimit(() => commands.unreadMail(), kListLimitMs, "[]"),
    withinLimit(() => commands.battery(), kBatteryLimitMs, ""),
  ]);
  return { calendar, reminders, mail, battery };
}
