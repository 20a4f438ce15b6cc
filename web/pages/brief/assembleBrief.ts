// The desktop's own brief, made from the answers of the calendar, reminders, mail and battery
// commands. Its texts are English by design: they are written on the device, not translated.
import { textOf } from "../shared";
import { utcDate, type Brief, type BriefHighlight } from "./brief";
import { reportFailure } from "../../logging";
import { isRecord, type JsonRecord } from "../../decode";

export interface DesktopAnswers {
  calendar: string;
  reminders: string;
  mail: string;
  battery: string;
}

const kCalendarCards = 4;
const kReminderCards = 3;
const kLowBattery = 20;

/** Throws when a list answer is not JSON: the whole assembly fails rather than showing half a day. */
function listOf(answer: string, what: string): JsonRecord[] {
  const parsed: unknown = JSON.parse(answer);
  if (!Array.isArray(parsed)) throw new Error(`the ${what} answer is not a list`);
  return parsed.filter(isRecord);
}

function counted(count: number, noun: string): string {
  return `${count} ${noun}${count === 1 ? "" : "s"}`;
}

function withTitle(items: JsonRecord[], max: number): JsonRecord[] {
  return items.filter((item) => textOf(item, "title") !== "").slice(0, max);
}

function calendarCards(events: JsonRecord[]): BriefHighlight[] {
  return withTitle(events, kCalendarCards).map((event) => ({
    type: "calendar",
    title: textOf(event, "title"),
    body: textOf(event, "start"),
  }));
}

// The reminders command answers `due: ""` for a reminder without a due date.
function reminderCards(reminders: JsonRecord[]): BriefHighlight[] {
  return withTitle(reminders, kReminderCards).map((reminder) => {
    const due = textOf(reminder, "due");
    return {
      type: "reminder",
      title: textOf(reminder, "title"),
      body: due !== "" ? `Due: ${due}` : textOf(reminder, "list"),
      urgent: due !== "",
    };
  });
}

function mailCard(mail: JsonRecord[]): BriefHighlight[] {
  const [latest] = mail;
  if (latest === undefined) return [];
  const subject = textOf(latest, "subject");
  return [
    {
      type: "reminder",
      title: counted(mail.length, "unread email"),
      body: subject === "" ? "" : `Latest: ${subject} — ${textOf(latest, "from")}`,
    },
  ];
}

function summaryOf(events: number, reminders: number, unread: number): string {
  const parts = [
    [events, "calendar event"],
    [reminders, "reminder"],
    [unread, "unread email"],
  ] as const;
  const said = parts.filter(([count]) => count > 0).map(([count, noun]) => counted(count, noun));
  return said.length === 0
    ? "Your schedule looks clear. A good day to focus on something that matters."
    : `You have ${said.join(", ")} today.`;
}

function batteryLine(answer: string): string | undefined {
  let battery: unknown;
  try {
    battery = JSON.parse(answer);
  } catch (error) {
    reportFailure("assembleBrief: batteryLine", error);
    return undefined;
  }
  if (!isRecord(battery) || typeof battery.percent !== "number" || !Number.isFinite(battery.percent)) return undefined;
  if (battery.percent >= kLowBattery || battery.charging === true) return undefined;
  return `Battery at ${battery.percent}% — consider plugging in.`;
}

function greetingAt(now: Date): string {
  const hour = now.getHours();
  if (hour < 12) return "Good morning";
  if (hour < 18) return "Good afternoon";
  return "Good evening";
}

export function assembleBrief(answers: DesktopAnswers, now: Date): Brief {
  const events = listOf(answers.calendar, "calendar");
  const reminders = listOf(answers.reminders, "reminders");
  const mail = listOf(answers.mail, "mail");
  const brief: Brief = {
    date: utcDate(now),
    greeting: greetingAt(now),
    summary: summaryOf(events.length, reminders.length, mail.length),
    highlights: [...calendarCards(events), ...reminderCards(reminders), ...mailCard(mail)],
  };
  const weatherLine = batteryLine(answers.battery);
  if (weatherLine !== undefined) brief.weatherLine = weatherLine;
  return brief;
}
