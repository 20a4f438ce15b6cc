// Telling a refused screen-recording permission from the shell's other start failures, and counting words.
import { describe, expect, it } from "vitest";
import { isScreenRecordingRefusal, wordCount } from "./meetingTranscript";

describe("a meeting's start failure", () => {
  it.each([
    ["Screen recording permission not granted", true],
    ["Access denied by the system", true],
    ["SCREEN RECORDING is off", true],
    ["screen_recording unavailable", true],
    ["screenrecording unavailable", false],
    ["Already capturing", false],
    ["Google STT key not configured", false],
  ])("%j is a refused permission: %s", (failure, isRefusal) => {
    expect(isScreenRecordingRefusal(failure)).toBe(isRefusal);
  });
});

describe("a transcript's words", () => {
  it.each([
    ["", 0],
    ["  \n ", 0],
    ["You: hello", 2],
    ["You: one  two\nThem:\tthree ", 5],
  ])("%j has %d", (transcript, count) => {
    expect(wordCount(transcript)).toBe(count);
  });
});
