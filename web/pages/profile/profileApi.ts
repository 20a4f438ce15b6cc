// The profile page's few server calls; none of them blocks the page or reports a failure.
import { apiAnswer, jsonRequest } from "../../api";
import { reportDropped } from "../../logging";

function send(method: string, path: string, body: object): void {
  apiAnswer(path, jsonRequest(method, body)).catch(reportDropped("profileApi: send"));
}

export function reportName(name: string): void {
  send("PATCH", "/api/auth/name", { name });
}

export function reportCustomSkill(name: string): void {
  send("POST", "/api/skills/suggest", { name });
}
