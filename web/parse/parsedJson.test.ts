import { describe, expect, it } from "vitest";
import { parsedJson } from "./parsedJson";

describe("parsedJson", () => {
  it.each([
    ["null", null],
    ["0", 0],
    ['""', ""],
    ['{"q":[1]}', { q: [1] }],
  ])("keeps the JSON value of %s, falsy ones included", (text, value) => {
    expect(parsedJson(text)).toEqual(value);
  });

  it.each(["", "{", "undefined", "{'q':1}"])("reads %j as no value", (text) => {
    expect(parsedJson(text)).toBeUndefined();
  });
});
