// Rich texts: "<link>talk</link>" and "{icon}" turned into elements the page supplies.
import { cloneElement, isValidElement, type ReactNode } from "react";
import { ownParam, substitutePlaceholders, type TextParams } from "./params";

export type RichParam = string | number | ReactNode | ((chunk: string) => ReactNode);
export type RichParams = Readonly<Record<string, RichParam>>;

/** The texts and numbers among rich parameters: what plural blocks count by and tagged spans show. */
export function plainParams(params: RichParams): TextParams {
  return Object.fromEntries(
    Object.entries(params).filter(([, value]) => typeof value === "string" || typeof value === "number"),
  ) as TextParams;
}

// React wants a key on every element of a rendered list; pieces keep their position as key.
function keyed(piece: ReactNode, index: number): ReactNode {
  return isValidElement(piece) && piece.key === null ? cloneElement(piece, { key: index }) : piece;
}

/** One text when nothing was embedded, else the pieces in order (text, elements, text, …). */
export function richText(text: string, params: RichParams): string | ReactNode[] {
  const pieces: ReactNode[] = [];
  let plain = "";
  const push = (piece: ReactNode) => {
    if (plain !== "") pieces.push(plain);
    plain = "";
    pieces.push(keyed(piece, pieces.length));
  };
  let at = 0;
  while (at < text.length) {
    const char = text.charAt(at);
    if (char === "<" && text.charAt(at + 1) !== "/") {
      const end = text.indexOf(">", at + 1);
      const name = end < 0 ? "" : text.slice(at + 1, end);
      const render = ownParam(params, name);
      const closing = `</${name}>`;
      const closeAt = end < 0 ? -1 : text.indexOf(closing, end + 1);
      if (typeof render === "function" && closeAt >= 0) {
        push(render(substitutePlaceholders(text.slice(end + 1, closeAt), plainParams(params))));
        at = closeAt + closing.length;
        continue;
      }
    } else if (char === "{") {
      const end = text.indexOf("}", at + 1);
      const name = end < 0 ? "" : text.slice(at + 1, end);
      if (end >= 0 && Object.hasOwn(params, name)) {
        const value = params[name];
        if (typeof value !== "function") {
          if (typeof value === "string" || typeof value === "number") plain += String(value);
          else push(value);
          at = end + 1;
          continue;
        }
      }
    }
    plain += char;
    at += 1;
  }
  if (pieces.length === 0) return plain;
  if (plain !== "") pieces.push(plain);
  return pieces.length === 1 && typeof pieces[0] === "string" ? pieces[0] : pieces;
}
