// What the desktop tells the assistant about the user's moment: the screen, the frontmost app, the
// focused text, calendar, reminders, mail, battery and focus mode. Every answer is checked for its type,
// so a caller's fallback covers an answer of the wrong shape as well as a failed call.
import { invoke } from "./ipc";

function text(answer: Promise<unknown>, command: string): Promise<string> {
  return answer.then((value) =>
    typeof value === "string" ? value : Promise.reject(`${command} answered something other than a text`),
  );
}

/** The first display as base64 PNG, without a data-URL prefix. */
export function captureScreen(): Promise<string> {
  return text(invoke("capture_screen"), "capture_screen");
}

/** The frontmost application's name and an always empty second member. */
export function getActiveWindow(): Promise<string[]> {
  return invoke<unknown>("get_active_window").then((value) =>
    Array.isArray(value) && value.every((member) => typeof member === "string")
      ? (value as string[])
      : Promise.reject("get_active_window answered something other than a list of texts"),
  );
}

export function getFocusedText(): Promise<string> {
  return text(invoke("get_focused_text"), "get_focused_text");
}

/** A JSON text of the events from now until `days` days ahead. */
export function getCalendarEvents(days: number): Promise<string> {
  return text(invoke("get_calendar_events", { days }), "get_calendar_events");
}

/** A JSON text of the incomplete reminders. */
export function getReminders(): Promise<string> {
  return text(invoke("get_reminders"), "get_reminders");
}

/** A JSON text of up to `count` unread messages. */
export function readEmail(count: number): Promise<string> {
  return text(invoke("read_email", { count }), "read_email");
}

/** A JSON text {charging, percent, time_remaining}. */
export function getBatteryStatus(): Promise<string> {
  return text(invoke("get_battery_status"), "get_battery_status");
}

/** A JSON text {active, mode}. */
export function getFocusMode(): Promise<string> {
  return text(invoke("get_focus_mode"), "get_focus_mode");
}

/** A JSON text of the health summary; {"available":false} where there is no health data. */
export function getHealthData(): Promise<string> {
  return text(invoke("get_health_data"), "get_health_data");
}
