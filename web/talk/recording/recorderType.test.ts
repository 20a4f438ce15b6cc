// The first container the recorder can ask for, and no type at all when the browser records none of them.
import { describe, expect, it } from "vitest";
import { createRecorder, recorderType } from "./recorderType";

function recorderClass(supported: string[] | null) {
  const made: (MediaRecorderOptions | undefined)[] = [];
  class FakeRecorder {
    constructor(_stream: MediaStream, options?: MediaRecorderOptions) {
      made.push(options);
    }
  }
  const withTest = supported === null ? {} : { isTypeSupported: (type: string) => supported.includes(type) };
  return { Recorder: Object.assign(FakeRecorder, withTest) as unknown as typeof MediaRecorder, made };
}

describe("the recorder's format", () => {
  it.each([
    [["audio/ogg", "audio/webm", "audio/webm;codecs=opus"], "audio/webm;codecs=opus"],
    [["audio/ogg", "audio/webm"], "audio/webm"],
    [["audio/ogg;codecs=opus", "audio/ogg"], "audio/ogg;codecs=opus"],
    [["audio/ogg", "audio/mp4"], "audio/ogg"],
    [["audio/mp4"], undefined],
    [null, undefined],
  ])("with %j supported it takes %s", (supported, type) => {
    expect(recorderType(recorderClass(supported).Recorder)).toBe(type);
  });

  it("passes no type at all when it has none to ask for", () => {
    const stream = {} as MediaStream;
    const plain = recorderClass(["audio/mp4"]);
    createRecorder(stream, plain.Recorder);
    const webm = recorderClass(["audio/webm"]);
    createRecorder(stream, webm.Recorder);
    expect(plain.made).toEqual([undefined]);
    expect(webm.made).toEqual([{ mimeType: "audio/webm" }]);
  });
});
