// The talk request's members in their fixed order, empty ones left out, and its memory blocks.
import { describe, expect, it } from "vitest";
import {
  buildTalkRequest,
  memoryContextOf,
  mentionsScreen,
  noDesktopContext,
  semanticContextOf,
  type DesktopMembers,
} from "./talkRequest";
import { alwaysSentMembers, requestParts } from "../../test/talkRequestParts";

const gathered: DesktopMembers = {
  screenshot: "iVBORw0KGgo=",
  activeWindow: "Safari",
  focusedText: "focused",
  calendar: "[]",
  reminders: "[]",
  email: "[]",
  battery: '{"percent":80}',
  focusMode: '{"active":false}',
  clipboard: "copied",
};

describe("the talk request's members", () => {
  it("go out in the fixed order, every optional one present", () => {
    const request = buildTalkRequest(
      requestParts({
        provider: "openrouter",
        model: "x-ai/grok-4.3",
        documentTitles: [{ id: "d1", title: "Plan", type: "memo" }],
        desktop: gathered,
        userText: "what is on my screen",
        isNativeShell: true,
        attachment: { base64: "AAAA", mimeType: "image/jpeg", label: "Photo" },
        file: { name: "notes.md", content: "# Notes" },
        meetingTranscript: "You: hello",
      }),
    );
    expect(Object.keys(request)).toEqual([
      "provider",
      "model",
      ...alwaysSentMembers,
      "documentTitles",
      "activeWindow",
      "clipboardText",
      "screenImage",
      "isNativeShell",
      "focusedText",
      "calendarContext",
      "remindersContext",
      "emailContext",
      "batteryContext",
      "focusModeContext",
      "userLanguage",
      "attachment",
      "fileContext",
      "meetingTranscript",
    ]);
    expect(request.attachment).toEqual({ base64: "AAAA", mimeType: "image/jpeg" });
    expect(request.fileContext).toBe("[File: notes.md]\n# Notes");
    expect(request.location).toBeNull();
  });

  it("leaves out what has no value rather than sending it empty", () => {
    const request = buildTalkRequest(requestParts());
    expect(Object.keys(request)).toEqual([...alwaysSentMembers, "userLanguage"]);
  });

  it("drops messages that hold only white space", () => {
    const history = [
      { role: "user" as const, content: "first" },
      { role: "assistant" as const, content: "  \n" },
      { role: "user" as const, content: "second" },
    ];
    expect(buildTalkRequest(requestParts({ history })).messages).toEqual([history[0], history[2]]);
  });

  it.each([
    ["a question about the screen carries the screenshot", "What is on my screen?", true],
    ["so does one that says what's", "what's this error", true],
    ["a word that only contains one does not", "Plan my weekend, thanks", false],
    ["planning the week does not", "plan the week for me", false],
  ])("%s", (_case, userText, carries) => {
    const request = buildTalkRequest(requestParts({ desktop: gathered, userText }));
    expect(request.screenImage !== undefined).toBe(carries);
  });

  it.each([
    ["the clipboard to 2,000 characters", { desktop: { ...noDesktopContext, clipboard: "c".repeat(5_000) } }, "clipboardText", 2_000],
    ["a meeting transcript to 8,000 characters", { meetingTranscript: "t".repeat(9_000) }, "meetingTranscript", 8_000],
    [
      "a file to 8,000 characters after its line",
      { file: { name: "big.txt", content: "f".repeat(20_000) } },
      "fileContext",
      "[File: big.txt]\n".length + 8_000,
    ],
  ] as const)("cuts %s", (_case, overrides, member, length) => {
    const request = buildTalkRequest(requestParts(overrides)) as unknown as Record<string, string>;
    expect(request[member]).toHaveLength(length);
  });
});

describe("mentionsScreen", () => {
  it.each([
    ["Look at THIS", true],
    ["that's the one", true],
    ["the second tab", true],
    ["thistle and shown", true],
    ["thistle", false],
    ["screens", false],
    ["", false],
  ])("%j → %s", (text, expected) => {
    expect(mentionsScreen(text)).toBe(expected);
  });
});

describe("the memory blocks", () => {
  it("writes the recent conversations oldest first, two indented lines a turn", () => {
    const block = memoryContextOf([
      { userMessage: "Hi", assistantMessage: "Hello!" },
      { userMessage: "Plan my day", assistantMessage: "Start with email." },
    ]);
    expect(block).toBe("[Recent conversations:\n  User: Hi\n  Quvo: Hello!\n  User: Plan my day\n  Quvo: Start with email.\n]");
    expect(memoryContextOf([])).toBe("");
  });

  it("ranks recalled texts from 1, each cut to 200 characters", () => {
    expect(semanticContextOf(["first", "x".repeat(300)])).toBe(`  1. first\n  2. ${"x".repeat(200)}`);
    expect(semanticContextOf([])).toBe("");
  });
});
