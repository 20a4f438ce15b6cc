// The reply stream's data lines: a JSON object is an event; any other line is no event, and a line
// that is no JSON at all is reported, so a server sending garbage leaves a trace.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "../../logging";
import { parseReplyEvent } from "./replyEvent";

let reports: string[] = [];
let previous: DroppedFailureSink;

beforeEach(() => {
  reports = [];
  previous = reportDroppedFailuresTo((what) => reports.push(what));
});

afterEach(() => {
  reportDroppedFailuresTo(previous);
});

describe("parseReplyEvent", () => {
  it.each([
    ["an empty line", ""],
    ["plain text", "hello there"],
    ["a cut-off object", '{"text": "hal'],
    ["the end marker", "[DONE]"],
  ])("reports %s and yields no event", (_name, line) => {
    expect(parseReplyEvent(line)).toBeNull();
    expect(reports).toEqual(["replyEvent: parseReplyEvent"]);
  });

  it.each([
    ["a number", "42"],
    ["a list", "[1, 2]"],
    ["null", "null"],
  ])("yields no event for %s, which is JSON, without a report", (_name, line) => {
    expect(parseReplyEvent(line)).toBeNull();
    expect(reports).toEqual([]);
  });

  it("reads an object's members of the right type", () => {
    expect(parseReplyEvent('{"text": "hi", "url": 3, "doc_type": "table"}')).toMatchObject({
      text: "hi",
      url: undefined,
      docType: "table",
      title: "Document",
    });
    expect(reports).toEqual([]);
  });
});
