// The desktop-context commands inside the real app, answered by the machine's stand-ins.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchApp } from "../drive/launchApp";
import { keepBesideShots } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

function icsTime(date: Date): string {
  return date.toISOString().replace(/[-:]/g, "").replace(/\.\d{3}Z$/, "Z");
}

// The calendar's time of day in UTC, which is the app's zone in this suite.
function timeOfDay(date: Date): string {
  const hours = date.getUTCHours();
  const minutes = String(date.getUTCMinutes()).padStart(2, "0");
  return `${hours % 12 === 0 ? 12 : hours % 12}:${minutes} ${hours < 12 ? "AM" : "PM"}`;
}

describe("desktop context without a calendar", () => {
  let app: AppSession;
  beforeAll(async () => {
    app = await launchApp({ env: { TZ: "UTC", QUVO_CALENDAR_FILE: "" } });
  });
  afterAll(async () => {
    await app?.stop();
  });

  it("answers the battery status as a JSON text", async () => {
    const answer = await app.invoke("get_battery_status");
    expect(answer.ok).toBe(true);
    expect(typeof answer.value).toBe("string");
    const status = JSON.parse(answer.value as string) as Record<string, unknown>;
    expect(Object.keys(status)).toEqual(["charging", "percent", "time_remaining"]);
    expect(typeof status.charging).toBe("boolean");
    expect(Number.isInteger(status.percent)).toBe(true);
    expect(typeof status.time_remaining).toBe("string");
  });

  it("answers no calendar events without a configured calendar", async () => {
    expect(await app.invoke("get_calendar_events", { days: 1 })).toEqual({ ok: true, value: "[]" });
  });

  it("answers a picture of the screen as base64 PNG at most 1280 pixels wide", async () => {
    const answer = await app.invoke("capture_screen");
    expect(answer.ok).toBe(true);
    const png = Buffer.from(answer.value as string, "base64");
    expect(png.subarray(0, 8)).toEqual(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
    const screen = await app.execute<{ width: number; height: number }>(
      "return { width: screen.width, height: screen.height };",
    );
    const width = Math.min(screen.width, 1280);
    expect(png.readUInt32BE(16)).toBe(width);
    expect(png.readUInt32BE(20)).toBe(Math.floor((screen.height * width) / screen.width));
    keepBesideShots("capture_screen.png", png);
  });

  it("answers an empty mail list and a clear compose failure without AppleScript", async () => {
    expect(await app.invoke("read_email", { count: 5 })).toEqual({ ok: true, value: "[]" });
    const composed = await app.invoke("compose_email", { to: "a@example.com", subject: "s", body: "b" });
    expect(composed.ok).toBe(false);
    expect(String(composed.error)).toContain("AppleScript is not available on this system");
  });
});

describe("desktop context with a calendar file", () => {
  let app: AppSession;
  let folder: string;
  const start = new Date(Math.ceil(Date.now() / 60_000) * 60_000 + 60 * 60_000);
  const end = new Date(start.getTime() + 30 * 60_000);
  const later = new Date(start.getTime() + 3 * 86_400_000);

  beforeAll(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "quvo-calendar-"));
    const file = path.join(folder, "calendar.ics");
    writeFileSync(
      file,
      [
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//quvo e2e//EN",
        "X-WR-CALNAME:Work",
        "BEGIN:VEVENT",
        "UID:soon",
        "SUMMARY:Design review",
        `DTSTART:${icsTime(start)}`,
        `DTEND:${icsTime(end)}`,
        "END:VEVENT",
        "BEGIN:VEVENT",
        "UID:later",
        "SUMMARY:Offsite",
        `DTSTART:${icsTime(later)}`,
        `DTEND:${icsTime(new Date(later.getTime() + 3_600_000))}`,
        "END:VEVENT",
        "BEGIN:VTODO",
        "UID:todo",
        "SUMMARY:Send notes",
        "DUE;VALUE=DATE:20260307",
        "END:VTODO",
        "END:VCALENDAR",
        "",
      ].join("\r\n"),
    );
    app = await launchApp({ env: { TZ: "UTC", QUVO_CALENDAR_FILE: file } });
  });
  afterAll(async () => {
    await app?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  it("answers the events of the coming day from the calendar file", async () => {
    const answer = await app.invoke("get_calendar_events", { days: 1 });
    expect(answer).toEqual({
      ok: true,
      value: JSON.stringify([{ end: timeOfDay(end), start: timeOfDay(start), title: "Design review" }]),
    });
  });

  it("answers the open reminders with their list", async () => {
    expect(await app.invoke("get_reminders")).toEqual({
      ok: true,
      value: JSON.stringify([{ due: "Mar 7", list: "Work", title: "Send notes" }]),
    });
  });
});
