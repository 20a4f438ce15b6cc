// The desktop's own brief: cards, the whole-list counts, mail, the battery line and failed answers.
import { describe, expect, it } from "vitest";
import { assembleBrief, type DesktopAnswers } from "./assembleBrief";

const morning = new Date(2026, 2, 9, 8, 30);
const events = (n: number) => JSON.stringify(Array.from({ length: n }, (_, i) => ({ end: "", start: `${i + 9}:00 AM`, title: `Event ${i + 1}` })));
const reminders = (n: number) =>
  JSON.stringify(Array.from({ length: n }, (_, i) => ({ due: i === 0 ? "Mar 9" : "", list: "Home", title: `Task ${i + 1}` })));
const answers = (given: Partial<DesktopAnswers>): DesktopAnswers => ({
  calendar: "[]",
  reminders: "[]",
  mail: "[]",
  battery: "",
  ...given,
});

describe("assembleBrief", () => {
  it.each([
    [
      "nothing at all",
      answers({}),
      { summary: "Your schedule looks clear. A good day to focus on something that matters.", cards: [] as string[] },
    ],
    [
      "7 events and 5 reminders",
      answers({ calendar: events(7), reminders: reminders(5) }),
      {
        summary: "You have 7 calendar events, 5 reminders today.",
        cards: ["Event 1", "Event 2", "Event 3", "Event 4", "Task 1", "Task 2", "Task 3"],
      },
    ],
    [
      "one unread mail",
      answers({ mail: JSON.stringify([{ from: "Ana <ana@example.com>", subject: "Lunch?" }]) }),
      { summary: "You have 1 unread email today.", cards: ["1 unread email"] },
    ],
    [
      "two unread mails",
      answers({ mail: JSON.stringify([{ from: "Ana", subject: "" }, { from: "Bo", subject: "Hi" }]), calendar: events(1) }),
      { summary: "You have 1 calendar event, 2 unread emails today.", cards: ["Event 1", "2 unread emails"] },
    ],
  ])("%s", (_, given, expected) => {
    const brief = assembleBrief(given, morning);
    expect(brief.summary).toBe(expected.summary);
    expect(brief.highlights.map((h) => h.title)).toEqual(expected.cards);
  });

  it("writes each card's body and marks only reminders with a due date urgent", () => {
    const brief = assembleBrief(
      answers({
        calendar: JSON.stringify([{ end: "10:00 AM", start: "9:00 AM", title: "Stand-up" }, { start: "1:00 PM" }]),
        reminders: JSON.stringify([
          { due: "Mar 9", list: "Work", title: "Send notes" },
          { due: "", list: "Home", title: "Water plants" },
          { due: "", list: "", title: "Call Bo" },
        ]),
        mail: JSON.stringify([{ from: "Ana", subject: "Lunch?" }]),
      }),
      morning,
    );
    expect(brief.highlights).toEqual([
      { type: "calendar", title: "Stand-up", body: "9:00 AM" },
      { type: "reminder", title: "Send notes", body: "Due: Mar 9", urgent: true },
      { type: "reminder", title: "Water plants", body: "Home", urgent: false },
      { type: "reminder", title: "Call Bo", body: "", urgent: false },
      { type: "reminder", title: "1 unread email", body: "Latest: Lunch? — Ana" },
    ]);
    // The untitled event gets no card, but still counts.
    expect(brief.summary).toBe("You have 2 calendar events, 3 reminders, 1 unread email today.");
  });

  it.each([
    ["15 % and not charging", '{"charging":false,"percent":15,"time_remaining":""}', "Battery at 15% — consider plugging in."],
    ["15 % and charging", '{"charging":true,"percent":15,"time_remaining":""}', undefined],
    ["20 %", '{"charging":false,"percent":20,"time_remaining":""}', undefined],
    ["a text that is not JSON", "pmset failed", undefined],
    ["a percent that is not a number", '{"charging":false,"percent":"15"}', undefined],
  ])("the battery line at %s", (_, battery, line) => {
    expect(assembleBrief(answers({ battery }), morning).weatherLine).toBe(line);
  });

  it.each([
    [new Date(2026, 2, 9, 11, 59), "Good morning"],
    [new Date(2026, 2, 9, 12, 0), "Good afternoon"],
    [new Date(2026, 2, 9, 18, 0), "Good evening"],
  ])("greets by the local hour at %s", (now, greeting) => {
    expect(assembleBrief(answers({}), now).greeting).toBe(greeting);
  });

  it("dates the brief with the UTC date", () => {
    const now = new Date(Date.UTC(2026, 2, 9, 23, 30));
    expect(assembleBrief(answers({}), now).date).toBe("2026-03-09");
  });

  it.each(["calendar", "reminders", "mail"] as const)("fails as a whole when the %s answer is not JSON", (which) => {
    expect(() => assembleBrief(answers({ [which]: "not json" }), morning)).toThrow();
  });
});
