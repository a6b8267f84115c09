// A room of app/ that the rule table does not name: it must get a row before it builds on.
