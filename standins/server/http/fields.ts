// Typed readers of JSON request bodies; a missing or mistyped field is a 400 that names the field.
import type { RequestContext } from "./context";
import { readJson } from "./context";
import { badRequest } from "./httpError";

export type JsonObject = Record<string, unknown>;

export function isObject(value: unknown): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function jsonObject(ctx: RequestContext): JsonObject {
  const value = readJson(ctx);
  if (!isObject(value)) throw badRequest("The request body must be a JSON object");
  return value;
}

export function stringField(object: JsonObject, key: string): string {
  const value = object[key];
  if (typeof value !== "string") throw badRequest(`"${key}" must be a string`);
  return value;
}

export function nonBlankField(object: JsonObject, key: string): string {
  const value = stringField(object, key).trim();
  if (value === "") throw badRequest(`"${key}" must not be blank`);
  return value;
}

export function optionalString(object: JsonObject, key: string): string | undefined {
  const value = object[key];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== "string") throw badRequest(`"${key}" must be a string`);
  return value;
}

export function arrayField(object: JsonObject, key: string): unknown[] {
  const value = object[key];
  if (!Array.isArray(value)) throw badRequest(`"${key}" must be a list`);
  return value;
}

export function objectField(object: JsonObject, key: string): JsonObject {
  const value = object[key];
  if (!isObject(value)) throw badRequest(`"${key}" must be an object`);
  return value;
}

export function optionalObject(object: JsonObject, key: string): JsonObject | undefined {
  const value = object[key];
  if (value === undefined || value === null) return undefined;
  if (!isObject(value)) throw badRequest(`"${key}" must be an object`);
  return value;
}

// Elements of a list that must all be objects, e.g. the turns of a sync push.
export function objectList(object: JsonObject, key: string): JsonObject[] {
  return arrayField(object, key).map((item, index) => {
    if (!isObject(item)) throw badRequest(`"${key}[${index}]" must be an object`);
    return item;
  });
}
