// The error banner: a failed turn offers "Retry"; a notice about what was said (too short, too quiet) or
// about a reply cut short says so without offering to ask the last text again.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { TalkError } from "../shared/talkKinds";
import { TalkBanners } from "./TalkBanners";

afterEach(cleanup);

describe("the error banner", () => {
  it.each<[TalkError, string, boolean]>([
    [{ key: "somethingWrong" }, "Something went wrong. Try again.", true],
    [{ key: "transcribeFailed", status: 400 }, "Couldn't transcribe (400). Check the backend / API base.", true],
    [{ key: "utteranceTooShort" }, "That was too short to send. Say it again.", false],
    [{ key: "utteranceTooQuiet" }, "That was too quiet to hear. Speak a little louder.", false],
    [{ key: "tookTooLong" }, "That took too long to answer. Try again.", true],
    [{ key: "replyCut" }, "The reply went on too long and was cut short.", false],
  ])("shows %j as \"%s\", offering Retry: %s", (error, text, offersRetry) => {
    render(<TalkBanners pushToTalk={null} isOffline={false} error={error} canRetry onRetry={vi.fn()} />);
    expect(screen.getByRole("alert").textContent).toContain(text);
    expect(screen.queryByRole("button", { name: "Retry" }) !== null).toBe(offersRetry);
  });
});
