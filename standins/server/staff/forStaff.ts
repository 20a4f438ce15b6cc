// Route handlers for the staff's own paths: 401 without a valid token, 403 for anyone not on staff.
import { requireUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { HttpError } from "../http/httpError";
import type { Reply } from "../http/replies";
import type { Handler } from "../http/router";
import type { Services } from "../services";
import type { User } from "../auth/state";
import { isStaff } from "./staffContacts";

type StaffHandler = (ctx: RequestContext, user: User, services: Services) => Reply | Promise<Reply>;

export function forStaff(services: Services, handle: StaffHandler): Handler {
  return (ctx) => {
    const user = requireUser(services, ctx);
    if (!isStaff(user, services.options.staff)) throw new HttpError(403, "Staff access required");
    return handle(ctx, user, services);
  };
}
