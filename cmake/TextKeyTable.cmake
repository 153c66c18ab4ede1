# The keys of the text table ("Text.Exit" ...), in table order, read from the table's source:
# the quoted keys of its kKeys list. Used where the build makes TextKeys.h and by the check that
# every key written in the sources is one of them.
function(vantrel_text_table_keys table_file out_var)
    file(READ ${table_file} text_table)
    string(REGEX MATCH "kKeys\\{[^}]*\\}" keys_block "${text_table}")
    string(REGEX MATCHALL "\"Text\\.[A-Za-z0-9_]+\"" quoted "${keys_block}")
    list(TRANSFORM quoted REPLACE "\"" "")
    set(${out_var} ${quoted} PARENT_SCOPE)
endfunction()
