// The session's named events: each reaches the listeners of its own name, in the order they were added.
import { describe, expect, it } from "vitest";
import { SessionEvents } from "./sessionEvents";

describe("the session's events", () => {
  it("reach only their own listeners, in the order they were added, with their value", () => {
    const events = new SessionEvents();
    const heard: string[] = [];
    events.on("pushToTalkHeld", (isHeld) => heard.push(`first ${isHeld}`));
    events.on("interrupted", () => heard.push("interrupted"));
    events.on("pushToTalkHeld", (isHeld) => heard.push(`second ${isHeld}`));
    events.emit("pushToTalkHeld", true);
    events.emit("turnAsked", null);
    events.emit("pushToTalkHeld", false);
    expect(heard).toEqual(["first true", "second true", "first false", "second false"]);
  });
});
